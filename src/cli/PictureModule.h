#pragma once

#include "cli/PicturePainter.h"

#include <cstddef>

// What orvex-cli's picture module hands to the program that loads it. The two are built from
// the same sources and share a SceneState by reference, so the loader refuses a module whose
// interface or scene differs from its own: one left over from another build.
struct PictureModule {
    int interfaceVersion;
    std::size_t sceneSize;
    WritePictureFn write;
};

inline constexpr int PictureModuleInterfaceVersion = 2;

// The one symbol the module exports: a function without arguments returning its PictureModule.
inline constexpr char PictureModuleEntryName[] = "orvex_cli_picture_module";
using PictureModuleEntryFn = const PictureModule* (*)();
