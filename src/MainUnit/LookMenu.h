#pragma once

struct SceneState;
class QMenu;

// The display options that the graph's context menu shows (the picture's colouring, cell
// outlines, axis numbers and title): a choice as a submenu of exclusive items, a box as a
// checkable item, each showing the value in force whenever the menu opens. Choosing applies it
// at once, as Update would.
void addLookMenus(QMenu* menu, SceneState& scene);
