/*
 * Keeps the drawn strip in step with Hovered and Selected by touching only the items concerned:
 * the old item's highlight or caption is undone, the index stored, the new one drawn. Items are
 * drawn normal as they are added.
 */
#include "iMenus/TSideMenu.h"

#include "iMenus/MenuPictures.h"
#include "surface/PixelRatio.h"
#include "surface/Rgb.h"

namespace {

constexpr size_t MaxCaptionLength = 20;
// Room between an icon and its caption, in logical pixels.
constexpr int32_t CaptionGap = 4;

} // namespace

void TSideMenu::AddItem(const std::string& caption, int32_t x, int32_t y, const std::string& normal,
                        const std::string& selected) {
    Items.push_back(TSideMenuItem{loadIcon(Pictures, x, y, normal, selected),
                                  caption.substr(0, MaxCaptionLength)});
    Count = int32_t(Items.size());
    DrawItem(Count - 1, 0);
}

void TSideMenu::DrawItem(int32_t i, int32_t state) {
    drawIcon(Canvas, Items, i, state);
}

void TSideMenu::EraseCaption(int32_t i) {
    if (!Canvas || i < 0 || i >= Count)
        return;
    const TSideMenuItem& item = Items[size_t(i)];
    const int32_t left = item.X + item.Pictures[0].Width + scaledPixels(CaptionGap, PixelRatio);
    // The rectangle starts at the same left edge as in DrawCaption and takes its size from the
    // same text, so the two must change together.
    Canvas->FillRect(left, item.Y, left + Canvas->TextWidth(item.Caption),
                     item.Y + Canvas->TextHeight(item.Caption));
}

void TSideMenu::DrawCaption(int32_t i) {
    if (!Canvas || i < 0 || i >= Count)
        return;
    const TSideMenuItem& item = Items[size_t(i)];
    Canvas->SetFontColor(colors::Blue);
    Canvas->TextOut(item.X + item.Pictures[0].Width + scaledPixels(CaptionGap, PixelRatio), item.Y,
                    item.Caption);
}

void TSideMenu::SetHovered(int32_t i) {
    // Erasing comes first so that hovering the same item again ends with its caption visible.
    if (Hovered != NoItem)
        EraseCaption(Hovered);
    Hovered = i;
    if (i != NoItem)
        DrawCaption(i);
}

void TSideMenu::SetSelected(int32_t i) {
    if (i == NoItem)
        return;
    // Likewise, reselecting the current item draws it normal, then selected.
    if (Selected != NoItem)
        DrawItem(Selected, 0);
    Selected = i;
    DrawItem(i, 1);
}

int32_t TSideMenu::ItemAt(int32_t x, int32_t y) const {
    return iconAt(Items, x, y);
}
