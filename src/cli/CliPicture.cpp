// The painting of render: the picture file the window's "Save picture..." writes too.

#include "cli/CliArgs.h"
#include "cli/PicturePainter.h"
#include "picture/PictureFile.h"

#include <exception>

std::optional<std::string> writeCliPicture(SceneState& s, const std::string& path) noexcept {
    try {
        return writePictureFile(s, path, CliSeparator);
    } catch (const std::exception& e) {
        return std::string("the picture could not be made: ") + e.what();
    } catch (...) {
        return "the picture could not be made";
    }
}
