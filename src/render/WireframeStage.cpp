#include "render/WireframeStage.h"

#include "model/SignFilter.h"
#include "render/HeightColors.h"
#include "render/PaintColors.h"

namespace {

void segment(Canvas& canvas, const TScreenPoint& from, const TScreenPoint& to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// One segment between each two neighbouring points that are both in range.
void paintDefinitionSet(const SceneState& s, Canvas& canvas) {
    const int32_t n = s.Options.wf.GrdDns;
    const auto& points = s.DefSetPoints[WireGrid];
    canvas.SetPenColor(paintcolors::DefSetLine);
    for (int32_t b = 0; b <= n; ++b)
        for (int32_t a = 1; a <= n; ++a)
            if (points[a][b].InRange && points[a - 1][b].InRange)
                segment(canvas, points[a - 1][b].S, points[a][b].S);
    for (int32_t a = 0; a <= n; ++a)
        for (int32_t b = 1; b <= n; ++b)
            if (points[a][b].InRange && points[a][b - 1].InRange)
                segment(canvas, points[a][b - 1].S, points[a][b].S);
}

// Walks one grid line of the surface. A point that is out of range or filtered out by its sign
// breaks the line; a segment takes the colour of the point it runs to, by sign or by height.
class SurfaceLine {
public:
    SurfaceLine(const SceneState& s, Canvas& canvas, const HeightColors& colors)
        : s_(s), canvas_(canvas), colors_(colors) {}

    void Visit(int32_t a, int32_t b) {
        if (!wirePointDrawn(s_, a, b)) {
            connected_ = false;
            return;
        }
        const TProjPoint& p = s_.Points[WireGrid][a][b];
        const Extended z = s_.Samples[WireGrid][a][b].P.z;
        canvas_.SetPenColor(s_.Options.Colors == Coloring::Parts
                                ? signLineColor(s_.Options.wf.ColDifVal, z)
                                : colors_.Of(z));
        if (connected_)
            canvas_.LineTo(p.S.X, p.S.Y);
        else
            canvas_.MoveTo(p.S.X, p.S.Y);
        connected_ = true;
    }

private:
    const SceneState& s_;
    Canvas& canvas_;
    const HeightColors& colors_;
    bool connected_ = false;
};

// Lines have no faces to light: with shading they take the plain height colours.
void paintSurface(const SceneState& s, Canvas& canvas) {
    const int32_t n = s.Options.wf.GrdDns;
    const HeightColors colors(s, WireGrid);
    for (int32_t a = 0; a <= n; ++a) {
        SurfaceLine line(s, canvas, colors);
        for (int32_t b = 0; b <= n; ++b)
            line.Visit(a, b);
    }
    for (int32_t b = 0; b <= n; ++b) {
        SurfaceLine line(s, canvas, colors);
        for (int32_t a = 0; a <= n; ++a)
            line.Visit(a, b);
    }
}

} // namespace

void wireframeStage(const SceneState& s, Canvas& canvas) {
    if (s.Options.wf.ShwDefSet)
        paintDefinitionSet(s, canvas);
    paintSurface(s, canvas);
}
