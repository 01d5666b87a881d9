#pragma once

#include "iMenus/MenuItems.h"
#include "iMenus/MenuPictures.h"
#include "surface/Canvas.h"
#include "surface/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

struct TViewsMenuItem : MenuIcon {};

// The right icon strip of preset views. Unlike the side menu it has no captions, and selecting
// NoItem leaves every icon in its normal picture.
class TViewsMenu {
public:
    std::vector<TViewsMenuItem> Items;
    ::Canvas* Canvas = nullptr; // not owned
    int32_t Count = 0;
    int32_t Selected = 0;
    const PictureSource* Pictures = nullptr; // not owned

    TViewsMenu() = default;
    TViewsMenu(::Canvas* canvas, const PictureSource* pictures)
        : Canvas(canvas), Pictures(pictures) {}

    void AddItem(int32_t x, int32_t y, const std::string& normal, const std::string& selected);
    void DrawItem(int32_t i, int32_t state);
    void SetSelected(int32_t i);
    [[nodiscard]] int32_t ItemAt(int32_t x, int32_t y) const;
};
