#pragma once

#include "iMenus/MenuItems.h"
#include "model/SceneState.h"

// How the picture is drawn in each mouse mode: normally, and while the right button is held,
// when a quicker drawing keeps a drag smooth.
struct Drawing {
    ViewPartSet Parts;
    DrawingMode Mode;
    bool Perspective;
};

struct SideItemDrawing {
    SideItem Item;
    Drawing Normal;
    Drawing Fast;
};

// Center mode draws in parallel projection, so that a pixel maps back onto the model exactly.
inline constexpr SideItemDrawing SideItemDrawingTable[] = {
    {SideItem::Render,
     {AllViewParts, DrawingMode::Render, true},
     {AllViewParts, DrawingMode::Wireframe, true}},
    {SideItem::Scale,
     {AllViewParts, DrawingMode::Wireframe, true},
     {{ViewPart::Base, ViewPart::Origin, ViewPart::ScaleBox}, DrawingMode::None, true}},
    {SideItem::Center,
     {AllViewParts, DrawingMode::Wireframe, false},
     {{ViewPart::Base, ViewPart::Origin}, DrawingMode::None, false}},
};

// The drawings of a mouse mode; nullptr for the about page, which has none.
[[nodiscard]] inline const SideItemDrawing* drawingOf(SideItem item) {
    for (const SideItemDrawing& entry : SideItemDrawingTable)
        if (entry.Item == item)
            return &entry;
    return nullptr;
}

inline void setDrawing(SceneState& s, const Drawing& d) {
    SetViewMode(s, d.Parts, d.Mode, d.Perspective);
}
