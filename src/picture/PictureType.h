#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

// The kinds of picture file, told by the file's name. Kept free of Qt and of any library, so a
// program can check a name before it loads what paints.

enum class PictureType { Png, Svg };

// The type that a file's name asks for by its extension, in any letter case: ".png" or ".svg".
// Nothing for any other name, and for a dot that belongs to a folder.
[[nodiscard]] inline std::optional<PictureType> PictureTypeOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == "png")
        return PictureType::Png;
    if (ext == "svg")
        return PictureType::Svg;
    return std::nullopt;
}
