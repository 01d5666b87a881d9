// The picture module of orvex-cli: the painting of render and everything it needs from Qt,
// loaded by orvex-cli only when it makes a picture.

#include "cli/PictureModule.h"

#include "cli/ScenePicture.h"
#include "model/SceneState.h"

namespace {

// The program has a C++ runtime of its own, so no exception may leave the module: a picture that
// cannot be made (out of memory) is an empty one, which the program reports.
std::string paintWithinTheModule(SceneState& s, PictureType type) noexcept {
    try {
        return PaintScenePicture(s, type);
    } catch (...) {
        return {};
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) const PictureModule* orvex_cli_picture_module() {
    static constexpr PictureModule module{PictureModuleInterfaceVersion, sizeof(SceneState),
                                          paintWithinTheModule};
    return &module;
}
