#pragma once

struct SceneState;
class QMenu;

// One submenu of the graph's context menu for each display option that the menu shows (the
// picture's colouring and cell outlines): its names as exclusive items, the one in force checked
// whenever the menu opens. Choosing one applies it at once, as Update would.
void addLookMenus(QMenu* menu, SceneState& scene);
