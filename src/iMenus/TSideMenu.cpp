#include "iMenus/TSideMenu.h"

#include "iMenus/MenuPictures.h"
#include "surface/Rgb.h"

namespace {

constexpr size_t MaxCaptionLength = 20;
// Room between an icon and its caption.
constexpr int32_t CaptionGap = 4;

} // namespace

void TSideMenu::AddItem(const std::string& caption, int32_t x, int32_t y, const std::string& normal,
                        const std::string& selected) {
    TSideMenuItem item;
    item.X = x;
    item.Y = y;
    item.Pictures[0] = loadPicture(Pictures, normal);
    item.Pictures[1] = loadPicture(Pictures, selected);
    item.Caption = caption.substr(0, MaxCaptionLength);
    Items.push_back(std::move(item));
    Count = int32_t(Items.size());
    DrawItem(Count - 1, 0);
}

void TSideMenu::DrawItem(int32_t i, int32_t state) {
    if (!Canvas || i < 0 || i >= Count || state < 0 || state > 1)
        return;
    const TSideMenuItem& item = Items[size_t(i)];
    Canvas->DrawBitmap(item.X, item.Y, item.Pictures[state]);
}

void TSideMenu::EraseCaption(int32_t i) {
    if (!Canvas || i < 0 || i >= Count)
        return;
    const TSideMenuItem& item = Items[size_t(i)];
    const int32_t left = item.X + item.Pictures[0].Width + CaptionGap;
    Canvas->FillRect(left, item.Y, left + Canvas->TextWidth(item.Caption),
                     item.Y + Canvas->TextHeight(item.Caption));
}

void TSideMenu::DrawCaption(int32_t i) {
    if (!Canvas || i < 0 || i >= Count)
        return;
    const TSideMenuItem& item = Items[size_t(i)];
    Canvas->SetFontColor(colors::Blue);
    Canvas->TextOut(item.X + item.Pictures[0].Width + CaptionGap, item.Y, item.Caption);
}

void TSideMenu::SetHovered(int32_t i) {
    if (Hovered != -1)
        EraseCaption(Hovered);
    Hovered = i;
    if (i != -1)
        DrawCaption(i);
}

void TSideMenu::SetSelected(int32_t i) {
    if (i == -1)
        return;
    if (Selected != -1)
        DrawItem(Selected, 0);
    Selected = i;
    DrawItem(i, 1);
}

int32_t TSideMenu::ItemAt(int32_t x, int32_t y) const {
    int32_t hit = -1;
    // Every item is tried, so where icons overlap the one added last wins.
    for (int32_t i = 0; i < Count; ++i) {
        const TSideMenuItem& item = Items[size_t(i)];
        if (iconContains(item.X, item.Y, item.Pictures[0], x, y))
            hit = i;
    }
    return hit;
}
