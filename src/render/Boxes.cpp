/*
 * Draws two wireframe boxes around Center and labels the corners of one of them. Each box is a
 * table of corners given as signs; paintPath walks one row of it, and the projector turns signs
 * and half-extents into a scene point and then a pixel. The scaling box takes its half-extents
 * from an arctangent formula, the range box takes Radius itself. The caller's projector remembers
 * its last good position from one call to the next, so the drawing order decides where a failed
 * corner lands.
 */
#include "render/Boxes.h"

#include "model/FormatValue.h"
#include "model/Projection.h"
#include "render/PaintColors.h"
#include "render/PixelMath.h"

#include <cmath>
#include <string>

namespace {

// Two fifths of pi as the box formula is defined: this 17-digit decimal, not pi in extended
// precision, whose last bits differ.
constexpr Extended TwoFifthsPi = 1.2566370614359172L;

constexpr BoxCorner ScalingBoxLoops[6][5] = {
    {{+1, +1, -1}, {-1, +1, -1}, {-1, -1, -1}, {+1, -1, -1}, {+1, +1, -1}}, // face z-
    {{+1, +1, +1}, {-1, +1, +1}, {-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}}, // face z+
    {{+1, -1, +1}, {-1, -1, +1}, {-1, -1, -1}, {+1, -1, -1}, {+1, -1, +1}}, // face y-
    {{+1, +1, +1}, {-1, +1, +1}, {-1, +1, -1}, {+1, +1, -1}, {+1, +1, +1}}, // face y+
    {{-1, +1, +1}, {-1, -1, +1}, {-1, -1, -1}, {-1, +1, -1}, {-1, +1, +1}}, // face x-
    {{+1, +1, +1}, {+1, -1, +1}, {+1, -1, -1}, {+1, +1, -1}, {+1, +1, +1}}, // face x+
};

constexpr BoxCorner RangeBoxLoops[2][5] = {
    {{+1, +1, +1}, {-1, +1, +1}, {-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}}, // top
    {{+1, +1, -1}, {-1, +1, -1}, {-1, -1, -1}, {+1, -1, -1}, {+1, +1, -1}}, // bottom
};

// Together with the two loops above, these draw each of the box's 12 edges once: 4 + 4 + 4.
constexpr BoxCorner RangeBoxEdges[4][2] = {
    {{+1, +1, -1}, {+1, +1, +1}},
    {{-1, +1, -1}, {-1, +1, +1}},
    {{-1, -1, -1}, {-1, -1, +1}},
    {{+1, -1, -1}, {+1, -1, +1}},
};

// The label of each corner; an empty text stands for the coordinates of that corner.
struct CornerLabel {
    BoxCorner corner;
    const char* signs;
};

// The two empty texts stand at the corners whose three signs are equal, because coordinateLabel
// takes one sign for all axes.
constexpr CornerLabel RangeBoxLabels[8] = {
    {{+1, +1, +1}, ""},        {{+1, +1, -1}, "[+ + -]"}, {{+1, -1, +1}, "[+ - +]"},
    {{+1, -1, -1}, "[+ - -]"}, {{-1, +1, +1}, "[- + +]"}, {{-1, +1, -1}, "[- + -]"},
    {{-1, -1, +1}, "[- - +]"}, {{-1, -1, -1}, ""},
};

// The sign labels are centred by this template, not by their own size, so all six sit the same
// way on their corners whatever the widths of "+" and "-".
constexpr const char* SignLabelTemplate = "[ ; ; ]";

// The 1 added to the ratio keeps the arctangent above pi/4 for a positive ratio, so the factor
// stays above 0. At a ratio of 3, atan(4) + 0.5 - 1.2566 gives 0.569 of the radius.
Extended scalingHalf(Extended radius, Extended restRadius) {
    return radius * (std::atan(1 + radius / restRadius) + 0.5L - TwoFifthsPi);
}

// The length comes from the array type, so the same code draws five-corner loops and two-corner
// edges. A loop closes only because its last corner repeats its first.
template <size_t N>
void paintPath(Canvas& canvas, BoxProjector& corners, const TVector& half,
               const BoxCorner (&path)[N]) {
    const CanvasPoint start = corners.Project(half, path[0]);
    canvas.MoveTo(start.X, start.Y);
    for (size_t i = 1; i < N; ++i) {
        const CanvasPoint p = corners.Project(half, path[i]);
        canvas.LineTo(p.X, p.Y);
    }
}

std::string coordinateLabel(const TVector& c, const TVector& r, int sign, char separator) {
    return "[" + FormatValue(c.x + sign * r.x, separator) + ";" +
           FormatValue(c.y + sign * r.y, separator) + ";" +
           FormatValue(c.z + sign * r.z, separator) + "]";
}

} // namespace

BoxProjector::BoxProjector(const SceneState& s) : s_(s) {
    last_.X = s.GraphWidth / 2;
    last_.Y = s.GraphHeight / 2;
}

CanvasPoint BoxProjector::Project(const TVector& half, BoxCorner corner) {
    const TVector& c = s_.Center;
    // last_ is both the output and the memory for the fallback. With a centre x of 2, a half of 3
    // and sign -1, the projected x is -1.
    ProjectPoint(s_, last_, c.x + corner.X * half.x, c.y + corner.Y * half.y,
                 c.z + corner.Z * half.z);
    return {last_.X, last_.Y};
}

TVector scalingBoxHalf(const SceneState& s) {
    return {scalingHalf(s.Radius.x, s.RestRadius.x), scalingHalf(s.Radius.y, s.RestRadius.y),
            scalingHalf(s.Radius.z, s.RestRadius.z)};
}

void paintScalingBox(const SceneState& s, Canvas& canvas, BoxProjector& corners) {
    canvas.SetPenColor(paintcolors::ScaleBox);
    const TVector half = scalingBoxHalf(s);
    for (const auto& loop : ScalingBoxLoops)
        paintPath(canvas, corners, half, loop);
}

void paintRangeBox(const SceneState& s, Canvas& canvas, BoxProjector& corners) {
    canvas.SetPenColor(paintcolors::RangeBox);
    for (const auto& loop : RangeBoxLoops)
        paintPath(canvas, corners, s.Radius, loop);
    for (const auto& edge : RangeBoxEdges)
        paintPath(canvas, corners, s.Radius, edge);
}

void paintRangeBoxLabels(const SceneState& s, Canvas& canvas, BoxProjector& corners,
                         char separator) {
    canvas.SetBrushColor(colors::White);
    canvas.SetFontColor(paintcolors::LabelText);
    for (const CornerLabel& label : RangeBoxLabels) {
        const CanvasPoint p = corners.Project(s.Radius, label.corner);
        const bool coordinates = label.signs[0] == '\0';
        const std::string text =
            coordinates ? coordinateLabel(s.Center, s.Radius, label.corner.X, separator)
                        : std::string(label.signs);
        const std::string reference = coordinates ? text : std::string(SignLabelTemplate);
        const int32_t w = canvas.TextWidth(reference);
        const int32_t h = canvas.TextHeight(reference);
        // Half the reference size is taken off both ways: a reference 41 wide starts the text 20
        // pixels left of its corner.
        canvas.TextOut(saturatingAdd(p.X, -(w / 2)), saturatingAdd(p.Y, -(h / 2)), text);
    }
}
