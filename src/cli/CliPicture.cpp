// The painting of render: the picture file the window's "Save picture..." writes too.

#include "cli/PicturePainter.h"
#include "picture/PictureFile.h"

#include <exception>

namespace {

// Numbers in pictures use "." whatever the locale, like every other output of orvex-cli.
constexpr char Separator = '.';

} // namespace

std::optional<std::string> WriteCliPicture(SceneState& s, const std::string& path) noexcept {
    try {
        return WritePictureFile(s, path, Separator);
    } catch (const std::exception& e) {
        return std::string("the picture could not be made: ") + e.what();
    } catch (...) {
        return "the picture could not be made";
    }
}
