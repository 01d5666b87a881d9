#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

// The kinds of picture file, told by the file's name. Kept free of Qt and of any library, so a
// program can check a name before it loads what paints.

enum class PictureType { Png, Svg };

// What the save dialog, orvex-cli's usage and its messages say of one kind of picture file. The
// first row is the kind a name without an extension gets.
struct PictureFormat {
    PictureType type;
    std::string_view extension; // lower case, without the dot
    std::string_view name;      // as messages name the kind
    bool needsPixels;           // a file of this kind cannot hold an image of no pixels
};

inline constexpr std::array<PictureFormat, 2> PictureFormats{{
    {PictureType::Png, "png", "PNG", true},
    {PictureType::Svg, "svg", "SVG", false},
}};

[[nodiscard]] inline const PictureFormat& formatOf(PictureType type) {
    return *std::find_if(PictureFormats.begin(), PictureFormats.end(),
                         [type](const PictureFormat& f) { return f.type == type; });
}

// The save dialog's choice of the kind: "PNG picture (*.png)".
[[nodiscard]] inline std::string pictureFilter(const PictureFormat& f) {
    return std::string(f.name) + " picture (*." + std::string(f.extension) + ")";
}

// The type that a file's name asks for by its extension, in any letter case: ".png" or ".svg".
// Nothing for any other name, and for a dot that belongs to a folder.
[[nodiscard]] inline std::optional<PictureType> pictureTypeOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const PictureFormat& f : PictureFormats)
        if (ext == f.extension)
            return f.type;
    return std::nullopt;
}

// The extensions of every kind, each after `before`, joined by `between` and the last by `last`:
// ("FILE.", "|", "|") gives "FILE.png|FILE.svg", (".", ", ", " or ") gives ".png or .svg".
[[nodiscard]] inline std::string
joinPictureExtensions(std::string_view before, std::string_view between, std::string_view last) {
    std::string joined;
    for (size_t k = 0; k < PictureFormats.size(); ++k) {
        if (k > 0)
            joined += k + 1 == PictureFormats.size() ? last : between;
        joined += before;
        joined += PictureFormats[k].extension;
    }
    return joined;
}
