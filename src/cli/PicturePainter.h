#pragma once

#include <optional>
#include <string>

struct SceneState;

// Paints the graph of the scene in one refresh tick and writes it to the path, PNG or SVG by its
// extension, whole or not at all, with "." in numbers; returns why no file was written, nothing
// on success. No exception leaves it.
using WritePictureFn = std::optional<std::string> (*)(SceneState& s, const std::string& path);

struct PicturePainterLookup {
    WritePictureFn write = nullptr;
    // Why there is no painter, on one line; empty when there is one.
    std::string whyNot;
};

// The painter of render. Painting needs Qt and the commands that draw nothing must not pay for
// loading it, so each program says where its painter comes from: orvex-cli loads it from a
// module beside it the first time a picture is made, a program that links the painting in
// returns that.
[[nodiscard]] PicturePainterLookup findPicturePainter();

// The painter itself, in whichever program or module holds the painting.
[[nodiscard]] std::optional<std::string> writeCliPicture(SceneState& s,
                                                         const std::string& path) noexcept;
