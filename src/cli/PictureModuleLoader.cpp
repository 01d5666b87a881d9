// orvex-cli's painter: its picture module, loaded on the first picture. The module is looked for
// at one place relative to the program file (ORVEX_PICTURE_MODULE, set by the build to where the
// install puts it), never through the current folder or a variable of the environment, which
// whoever starts the program can choose.

#include "cli/PictureModule.h"
#include "cli/PicturePainter.h"
#include "model/SceneState.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The folder of the running program file, with every link resolved.
std::optional<fs::path> programFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute())
        return std::nullopt;
    return program.parent_path();
}

std::string oneLine(const char* text) {
    std::string line = text != nullptr ? text : "unknown reason";
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

const PictureModule* moduleIn(void* handle) {
    const auto entry =
        reinterpret_cast<PictureModuleEntryFn>(dlsym(handle, PictureModuleEntryName));
    if (entry == nullptr)
        return nullptr;
    const PictureModule* module = entry();
    if (module == nullptr || module->interfaceVersion != PictureModuleInterfaceVersion ||
        module->sceneSize != sizeof(SceneState) || module->write == nullptr)
        return nullptr;
    return module;
}

} // namespace

PicturePainterLookup findPicturePainter() {
    const std::optional<fs::path> folder = programFolder();
    if (!folder)
        return {nullptr, "cannot find the picture module: the program's own file is unknown "
                         "(/proc/self/exe cannot be read)"};
    const fs::path path = (*folder / ORVEX_PICTURE_MODULE).lexically_normal();
    // Kept loaded until the process ends: Qt does not expect to be unloaded. Lazily: the module
    // binds its own imports as it is loaded (it is linked so), and the system's libraries under
    // it bind their calls when first made, as in a program linked to them; binding all of them
    // up front cost a render about 1 %.
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr)
        return {nullptr, "cannot load the picture module: " + oneLine(dlerror())};
    const PictureModule* module = moduleIn(handle);
    if (module == nullptr) {
        dlclose(handle);
        return {nullptr, "the picture module " + path.string() +
                             " does not belong to this orvex-cli (left from another build?)"};
    }
    return {module->write, {}};
}
