#pragma once

#include "model/SceneState.h"
#include "render/PaintProgress.h"
#include "surface/Canvas.h"

// One refresh of the graph, as the window's 10 ms timer makes it and orvex-cli makes it once
// before it writes a picture: when NeedRotate is raised the view matrix is rebuilt; when either
// flag is raised the frame is prepared (prepareFrame) and painted into canvas, once however many
// events raised them, and both flags are lowered. Returns whether it painted.
bool refreshTick(SceneState& s, Canvas& canvas, const PaintProgress& progress = {},
                 char separator = '.');

// The frame prepared and painted for the view matrix in force, the flags left as they are: the
// window's first picture at start-up, before its timer runs.
void paintFrame(SceneState& s, Canvas& canvas, const PaintProgress& progress = {},
                char separator = '.');
