#include "picture/PictureFileName.h"

#include <cstring>

namespace {

constexpr char Replacement = '_';
constexpr char FallbackStem[] = "orvex";

bool keeps(unsigned char c) {
    return c > ' ' && c < 0x7f && std::strchr("/\\:*?\"<>|", c) == nullptr;
}

bool trimmed(char c) {
    return c == Replacement || c == '.';
}

} // namespace

std::string pictureFileStem(const std::string& equation) {
    std::string stem;
    for (const char c : equation) {
        if (c == ' ')
            continue;
        const char kept = keeps(static_cast<unsigned char>(c)) ? c : Replacement;
        if (kept == Replacement && !stem.empty() && stem.back() == Replacement)
            continue;
        stem += kept;
    }
    // Cut first, so that the end left by the cut is trimmed too.
    if (stem.size() > MaxPictureStemLength)
        stem.resize(MaxPictureStemLength);
    size_t first = 0;
    while (first < stem.size() && trimmed(stem[first]))
        ++first;
    size_t last = stem.size();
    while (last > first && trimmed(stem[last - 1]))
        --last;
    stem = stem.substr(first, last - first);
    return stem.empty() ? FallbackStem : stem;
}
