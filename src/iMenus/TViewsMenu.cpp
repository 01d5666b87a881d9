/*
 * Draws preset view icons as they are added and moves the single selected picture between them.
 */
#include "iMenus/TViewsMenu.h"

#include "iMenus/MenuPictures.h"

void TViewsMenu::AddItem(int32_t x, int32_t y, const std::string& normal,
                         const std::string& selected) {
    Items.push_back(TViewsMenuItem{loadIcon(Pictures, x, y, normal, selected)});
    Count = int32_t(Items.size());
    DrawItem(Count - 1, 0);
}

void TViewsMenu::DrawItem(int32_t i, int32_t state) {
    drawIcon(Canvas, Items, i, state);
}

void TViewsMenu::SetSelected(int32_t i) {
    // The old icon is reset before the new one is drawn, so reselecting the same icon leaves it
    // selected.
    if (Selected != NoItem)
        DrawItem(Selected, 0);
    Selected = i;
    if (i != NoItem)
        DrawItem(i, 1);
}

int32_t TViewsMenu::ItemAt(int32_t x, int32_t y) const {
    return iconAt(Items, x, y);
}
