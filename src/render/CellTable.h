#pragma once

#include "model/SceneState.h"
#include "surface/Canvas.h"
#include "surface/Rgb.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a cell needs from its grid points, gathered once per frame in grid order: the list is
// painted by depth, which visits the cells in no order the memory likes, and the samples and
// projected points are large; these are small.
struct CellLook {
    bool Shown = false;
    Rgb Fill;
    Rgb Line;
};

// The render grid's corners and looks for one paint. Its memory is the room the scene's block
// keeps for it from paint to paint, on the huge pages the grids and lists have already made: made
// anew for every picture, its hundreds of kilobytes were a fault every few kilobytes.
class CellTable {
public:
    // The cells of the grid in use, of which the drawing list of the same frame was built.
    explicit CellTable(const SceneState& s);

    // Whether cell (i, j) is one of the table's; a list built otherwise may name others, and
    // they are left out rather than drawn from the cells of another paint.
    [[nodiscard]] bool Holds(int32_t i, int32_t j) const {
        return i >= 0 && j >= 0 && i < cells_ && j < cells_;
    }
    [[nodiscard]] const CellLook& Look(int32_t i, int32_t j) const { return m_.Looks[at(i, j)]; }

    // The corners of cell (i, j) in drawing order, written over the four points of a list kept
    // for the whole stage, so that a cell costs no allocation.
    const std::vector<CanvasPoint>& Corners(std::vector<CanvasPoint>& corners, bool defSet,
                                            int32_t i, int32_t j) const {
        const CanvasPoint* grid = defSet ? m_.DefSet : m_.Surface;
        corners.resize(4);
        corners[0] = grid[at(i, j)];
        corners[1] = grid[at(i + 1, j)];
        corners[2] = grid[at(i + 1, j + 1)];
        corners[3] = grid[at(i, j + 1)];
        return corners;
    }

    static constexpr std::size_t Points = std::size_t(GridSize) * GridSize;
    struct Memory {
        CanvasPoint Surface[Points];
        CanvasPoint DefSet[Points];
        CellLook Looks[Points];
    };

private:
    void LookBySign(const SceneState& s);
    void LookByHeight(const SceneState& s);

    static std::size_t at(int32_t i, int32_t j) {
        return std::size_t(i) * GridSize + std::size_t(j);
    }

    Memory& m_;
    // The cells per side.
    int32_t cells_;
};
