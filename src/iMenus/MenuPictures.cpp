/*
 * Loads the normal and selected pictures of a strip icon and tells whether a point falls inside a
 * picture placed at a given corner.
 */
#include "iMenus/MenuPictures.h"

Picture loadPicture(const PictureSource* source, const std::string& name) {
    return source ? source->Load(name) : Picture{};
}

bool iconContains(int32_t left, int32_t top, const Picture& icon, int32_t x, int32_t y) {
    // The left and top edges count as inside, the right and bottom ones do not.
    const int64_t dx = int64_t(x) - left;
    const int64_t dy = int64_t(y) - top;
    return dx >= 0 && dx < icon.Width && dy >= 0 && dy < icon.Height;
}

MenuIcon loadIcon(const PictureSource* source, int32_t x, int32_t y, const std::string& normal,
                  const std::string& selected) {
    MenuIcon icon;
    icon.X = x;
    icon.Y = y;
    icon.Pictures[0] = loadPicture(source, normal);
    icon.Pictures[1] = loadPicture(source, selected);
    return icon;
}
