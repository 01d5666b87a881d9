// The least a process must do to write the picture that `orvex-cli render` writes: start with the
// same picture libraries loaded (Qt Gui, libdeflate), make an image of the same size the same way
// (on huge pages, a white fill), encode it with the same PNG encoder and write it once. What
// orvex-cli takes beyond this process is the cost of the surface itself: sampling, projection,
// the drawing list, the painting, and whatever of the set-up could still be saved.
//
// Usage: orvex_render_floor WIDTH HEIGHT FILE   (status 0, or 2 on bad arguments, 3 when the
// picture cannot be made or written, with a message on stderr)

#include "platform/HugePages.h"
#include "platform/OutputFile.h"
#include "platform/PngFile.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<int> dimension(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 32767)
        return std::nullopt;
    return int(value);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<int> width = argc == 4 ? dimension(argv[1]) : std::nullopt;
    const std::optional<int> height = argc == 4 ? dimension(argv[2]) : std::nullopt;
    if (!width || !height) {
        std::fprintf(stderr, "usage: orvex_render_floor WIDTH HEIGHT FILE (sizes 1 to 32767)\n");
        return 2;
    }
    QImage image = hugePageImage(*width, *height);
    image.fill(Qt::white);
    const std::string png = encodePngFile(image);
    if (png.empty()) {
        std::fprintf(stderr, "orvex_render_floor: the picture could not be encoded\n");
        return 3;
    }
    if (const std::optional<std::string> error = writeWholeFile(argv[3], png)) {
        std::fprintf(stderr, "orvex_render_floor: cannot write %s: %s\n", argv[3], error->c_str());
        return 3;
    }
    return 0;
}
