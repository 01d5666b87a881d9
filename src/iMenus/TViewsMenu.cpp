#include "iMenus/TViewsMenu.h"

#include "iMenus/MenuPictures.h"

void TViewsMenu::AddItem(int32_t x, int32_t y, const std::string& normal,
                         const std::string& selected) {
    TViewsMenuItem item;
    item.X = x;
    item.Y = y;
    item.Pictures[0] = loadPicture(Pictures, normal);
    item.Pictures[1] = loadPicture(Pictures, selected);
    Items.push_back(std::move(item));
    Count = int32_t(Items.size());
    DrawItem(Count - 1, 0);
}

void TViewsMenu::DrawItem(int32_t i, int32_t state) {
    if (!Canvas || i < 0 || i >= Count || state < 0 || state > 1)
        return;
    const TViewsMenuItem& item = Items[size_t(i)];
    Canvas->DrawBitmap(item.X, item.Y, item.Pictures[state]);
}

void TViewsMenu::SetSelected(int32_t i) {
    if (Selected != -1)
        DrawItem(Selected, 0);
    Selected = i;
    if (i != -1)
        DrawItem(i, 1);
}

int32_t TViewsMenu::ItemAt(int32_t x, int32_t y) const {
    int32_t hit = -1;
    for (int32_t i = 0; i < Count; ++i) {
        const TViewsMenuItem& item = Items[size_t(i)];
        if (iconContains(item.X, item.Y, item.Pictures[0], x, y))
            hit = i;
    }
    return hit;
}
