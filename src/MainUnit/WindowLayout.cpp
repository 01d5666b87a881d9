#include "MainUnit/WindowLayout.h"

#include <algorithm>

namespace layout {

namespace {

// The side as far as `room` takes it, but not below `least`: a screen smaller than the minimum
// window gets the minimum, which the user can still move around.
int cut(int side, int room, int least) {
    return std::max(std::min(side, room), least);
}

// The start of a span of `length` moved into [start, start + room) as far as it goes; a span
// longer than the room starts where the room does.
int within(int at, int length, int start, int room) {
    return std::max(std::min(at, start + room - length), start);
}

Size usable(Size available) {
    return {available.Width - FrameReserve.Width, available.Height - FrameReserve.Height};
}

} // namespace

Size firstWindowSize(Size available) {
    const Size room = usable(available);
    const Size least = minimumWindow();
    return {cut(DefaultWindow.Width, room.Width, least.Width),
            cut(DefaultWindow.Height, room.Height, least.Height)};
}

Place fitRememberedPlace(Place remembered, Place available) {
    const Size room = usable({available.Width, available.Height});
    if (remembered.Width <= room.Width && remembered.Height <= room.Height)
        return remembered;
    const Size least = minimumWindow();
    Place fitted = remembered;
    fitted.Width = cut(remembered.Width, room.Width, least.Width);
    fitted.Height = cut(remembered.Height, room.Height, least.Height);
    fitted.X = within(remembered.X, fitted.Width, available.X, room.Width);
    fitted.Y = within(remembered.Y, fitted.Height, available.Y, room.Height);
    return fitted;
}

} // namespace layout
