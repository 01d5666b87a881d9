#pragma once

#include "iMenus/MenuItems.h"
#include "iMenus/MenuPictures.h"
#include "surface/Canvas.h"
#include "surface/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

struct TSideMenuItem : MenuIcon {
    std::string Caption; // at most 20 characters
};

// The left icon strip: items with a normal and a selected picture, one drawn selected, and the
// caption of the hovered item written beside its icon. It only draws and hit-tests; what a click
// means is the window's business. Hovered and Selected start at 0, not NoItem.
class TSideMenu {
public:
    std::vector<TSideMenuItem> Items;
    int32_t Hovered = 0;
    int32_t Count = 0;
    int32_t Selected = 0;
    ::Canvas* Canvas = nullptr;              // not owned
    const PictureSource* Pictures = nullptr; // not owned
    // Canvas pixels per logical pixel: the strip of a screen of high density is drawn that much
    // larger, and so is the room between an icon and its caption.
    double PixelRatio = 1;

    TSideMenu() = default;
    TSideMenu(::Canvas* canvas, const PictureSource* pictures, double pixelRatio = 1)
        : Canvas(canvas), Pictures(pictures), PixelRatio(pixelRatio) {}

    void AddItem(const std::string& caption, int32_t x, int32_t y, const std::string& normal,
                 const std::string& selected);
    void DrawItem(int32_t i, int32_t state);
    void EraseCaption(int32_t i);
    void DrawCaption(int32_t i);
    void SetHovered(int32_t i);
    // NoItem is ignored: the selection can be moved but never cleared.
    void SetSelected(int32_t i);
    // The last item whose icon contains the point, or NoItem. The caption area is not part of it.
    [[nodiscard]] int32_t ItemAt(int32_t x, int32_t y) const;
};
