// The picture module of orvex-cli: the painting of render and everything it needs from Qt,
// loaded by orvex-cli only when it makes a picture.

#include "cli/PictureModule.h"

#include "model/SceneState.h"

extern "C" __attribute__((visibility("default"))) const PictureModule* orvex_cli_picture_module() {
    static constexpr PictureModule module{PictureModuleInterfaceVersion, sizeof(SceneState),
                                          writeCliPicture};
    return &module;
}
