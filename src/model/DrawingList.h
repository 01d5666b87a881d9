#pragma once

#include "model/SceneState.h"

// Rebuilds OrdPoints from the projected render grid, ranks it and sorts it so that painting from
// OrdLast down to 0 goes from the farthest entry to the nearest.
void BuildOrdPoints(SceneState& s);
// The depth a cell (i, j) of a projected grid is ranked by: the mean of its corners' depths,
// summed in the order (i, j), (i + 1, j), (i, j + 1), (i + 1, j + 1).
[[nodiscard]] inline Extended meanDepth(Extended ij, Extended nextI, Extended nextJ,
                                        Extended nextBoth) {
    return (((ij + nextI) + nextJ) + nextBoth) / 4;
}
[[nodiscard]] inline Extended cellDepth(const TProjPoint (&grid)[GridSize][GridSize], int32_t i,
                                        int32_t j) {
    return meanDepth(grid[i][j].S.Depth, grid[i + 1][j].S.Depth, grid[i][j + 1].S.Depth,
                     grid[i + 1][j + 1].S.Depth);
}
// Quicksort of entries L..R by Rank, ascending. Not stable: the order of equal ranks is the one
// this particular procedure produces, and the picture depends on it.
void SortOrdPoints(TOrdPoints& list, int32_t L, int32_t R);
// The same, with the room it works in given (it allocates nothing when that has R - L + 1
// places already).
void SortOrdPoints(TOrdPoints& list, int32_t L, int32_t R, TOrdSortKeys& room);
