#pragma once

#include "iMenus/MenuItems.h"
#include "surface/Canvas.h"
#include "surface/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

// What both icon strips share: an icon with its two pictures, loading it, drawing it and the hit
// test over a strip's icons.

struct MenuIcon {
    int32_t X = 0;
    int32_t Y = 0;
    Picture Pictures[2]; // 0 normal, 1 selected
};

// The named picture, or an empty one when the menu was made without a source.
[[nodiscard]] Picture loadPicture(const PictureSource* source, const std::string& name);

// An icon at (x, y) with its normal and selected pictures loaded.
[[nodiscard]] MenuIcon loadIcon(const PictureSource* source, int32_t x, int32_t y,
                                const std::string& normal, const std::string& selected);

// Draws icon i of a strip in state 0 (normal) or 1 (selected); nothing for an index or state out
// of range, or without a canvas.
template <class Item>
void drawIcon(Canvas* canvas, const std::vector<Item>& items, int32_t i, int32_t state) {
    if (!canvas || i < 0 || i >= int32_t(items.size()) || state < 0 || state > 1)
        return;
    const MenuIcon& icon = items[size_t(i)];
    canvas->DrawBitmap(icon.X, icon.Y, icon.Pictures[state]);
}

// Whether (x, y) lies on the icon whose top-left corner is (left, top). Differences are taken
// in 64 bits so that far-off points cannot wrap onto an icon.
[[nodiscard]] bool iconContains(int32_t left, int32_t top, const Picture& icon, int32_t x,
                                int32_t y);

// The last icon of the strip that contains (x, y), or NoItem: every icon is tried, so where icons
// overlap the one added last wins. Only the normal picture's area counts.
template <class Item>
[[nodiscard]] int32_t iconAt(const std::vector<Item>& items, int32_t x, int32_t y) {
    int32_t hit = NoItem;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuIcon& icon = items[i];
        if (iconContains(icon.X, icon.Y, icon.Pictures[0], x, y))
            hit = int32_t(i);
    }
    return hit;
}
