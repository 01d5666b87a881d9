// A picture module as an earlier build of orvex-cli left it: the entry point is there, but its
// interface is not the program's.

#include "cli/PictureModule.h"

extern "C" __attribute__((visibility("default"))) const PictureModule* orvex_cli_picture_module() {
    static constexpr PictureModule module{PictureModuleInterfaceVersion - 1, 0, nullptr};
    return &module;
}
