#include "model/Integration.h"

#include "model/FormatValue.h"

Extended integrateRenderGrid(const SceneState& s) {
    const int32_t n = s.Options.rr.GrdDns;
    const auto& grid = s.Samples[0];
    // The weight is the square of the x spacing, also when the y spacing differs.
    const Extended d = grid[0][0].P.x - grid[1][0].P.x;
    const Extended w = d * d;
    Extended sum = 0;
    // Row order (i outer, j inner): the order of the additions shows in the last digits.
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            if (grid[i][j].Defined)
                sum = w * grid[i][j].P.z + sum;
    return sum;
}

std::string integrationCaption(const SceneState& s, char separator) {
    return FormatValue(integrateRenderGrid(s), separator);
}
