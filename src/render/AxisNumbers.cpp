#include "render/AxisNumbers.h"

#include "model/FormatValue.h"
#include "render/PaintColors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// In logical pixels, scaled by the pixel ratio like the rest of the picture.
constexpr double TickLength = 4;
constexpr double LabelGap = 2;
constexpr double LabelSpacing = 12; // between neighbouring numbers along an edge
constexpr int MostTicks = 20;

struct ScreenVec {
    double X = 0;
    double Y = 0;
};

ScreenVec toVec(CanvasPoint p) {
    return {double(p.X), double(p.Y)};
}

// The corner at `along` on the axis and the other two axes' signs.
BoxCorner cornerOf(int axis, int along, int first, int second) {
    int signs[3];
    signs[axis] = along;
    signs[(axis + 1) % 3] = first;
    signs[(axis + 2) % 3] = second;
    return {signs[0], signs[1], signs[2]};
}

// One edge of the range box parallel to an axis, from its low end to its high end on the screen.
struct Edge {
    int Axis = 0;
    ScreenVec From, To;
    ScreenVec Mid() const { return {(From.X + To.X) / 2, (From.Y + To.Y) / 2}; }
    double Length() const { return std::hypot(To.X - From.X, To.Y - From.Y); }
};

class EdgeChooser {
public:
    EdgeChooser(const SceneState& s, BoxProjector& corners) : s_(s), corners_(corners) {}

    Edge Along(int axis, int first, int second) {
        return {axis, toVec(corners_.Project(s_.Radius, cornerOf(axis, -1, first, second))),
                toVec(corners_.Project(s_.Radius, cornerOf(axis, +1, first, second)))};
    }

    // x and y on the bottom face (z = -1), z among the four vertical edges.
    Edge Choose(int axis) {
        Edge best;
        bool any = false;
        for (int a : {-1, 1})
            for (int b : {-1, 1}) {
                const int zSign = axis == 0 ? b : a;
                if (axis != 2 && zSign != -1)
                    continue;
                const Edge e = Along(axis, a, b);
                if (!any || better(axis, e, best))
                    best = e;
                any = true;
            }
        return best;
    }

private:
    static bool better(int axis, const Edge& e, const Edge& than) {
        return axis == 2 ? e.Mid().X < than.Mid().X : e.Mid().Y > than.Mid().Y;
    }
    const SceneState& s_;
    BoxProjector& corners_;
};

// 1, 2 or 5 times a power of ten, the smallest not below span / most.
double roundStep(double span, int most) {
    const double raw = span / std::max(most, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

class NumberPainter {
public:
    NumberPainter(const SceneState& s, Canvas& canvas, std::vector<LabelBox> taken, char separator)
        : s_(s), canvas_(canvas), taken_(std::move(taken)), separator_(separator) {}

    void Paint(const Edge& e, ScreenVec boxCentre) {
        const double length = e.Length();
        const double low = double(component(s_.Center, e.Axis) - component(s_.Radius, e.Axis));
        const double high = double(component(s_.Center, e.Axis) + component(s_.Radius, e.Axis));
        const double span = high - low;
        if (!(length > 0) || !std::isfinite(span) || span == 0)
            return;
        const ScreenVec along{(e.To.X - e.From.X) / length, (e.To.Y - e.From.Y) / length};
        const ScreenVec out = outward(e, along, boxCentre);
        const int32_t height = canvas_.TextHeight("0");
        const int32_t width = std::max(canvas_.TextWidth(FormatValue(low, separator_)),
                                       canvas_.TextWidth(FormatValue(high, separator_)));
        const double room =
            std::fabs(along.X) * width + std::fabs(along.Y) * height + Scaled(LabelSpacing);
        const int most = std::min(MostTicks, int(length / room));
        if (most < 1)
            return;
        const double step = roundStep(std::fabs(span), most);
        const double first = std::ceil(std::min(low, high) / step) * step;
        for (int k = 0; k <= MostTicks; ++k) {
            double v = first + k * step;
            if (v > std::max(low, high) + step * 1e-9)
                break;
            if (std::fabs(v) < step * 1e-9)
                v = 0;
            const double f = (v - low) / span;
            Tick({e.From.X + f * (e.To.X - e.From.X), e.From.Y + f * (e.To.Y - e.From.Y)}, out,
                 FormatValue(v, separator_));
        }
    }

private:
    double Scaled(double logical) const { return logical * s_.PixelRatio; }

    // Away from the box's middle on the screen, square to the edge.
    static ScreenVec outward(const Edge& e, ScreenVec along, ScreenVec centre) {
        ScreenVec n{-along.Y, along.X};
        const ScreenVec mid = e.Mid();
        const double side = (mid.X - centre.X) * n.X + (mid.Y - centre.Y) * n.Y;
        if (side < 0 || (side == 0 && (e.Axis == 2 ? n.X > 0 : n.Y < 0)))
            n = {-n.X, -n.Y};
        return n;
    }

    void Tick(ScreenVec at, ScreenVec out, const std::string& text) {
        const int32_t w = canvas_.TextWidth(text);
        const int32_t h = canvas_.TextHeight(text);
        const double reach = Scaled(TickLength + LabelGap);
        const double cx = at.X + out.X * (reach + w / 2.0);
        const double cy = at.Y + out.Y * (reach + h / 2.0);
        LabelBox box;
        box.Left = int32_t(std::lround(cx - w / 2.0));
        box.Top = int32_t(std::lround(cy - h / 2.0));
        box.Right = box.Left + w;
        box.Bottom = box.Top + h;
        if (box.Left < 0 || box.Top < 0 || box.Right > canvas_.Width() ||
            box.Bottom > canvas_.Height())
            return;
        for (const LabelBox& other : taken_)
            if (overlap(box, other))
                return;
        taken_.push_back(box);
        canvas_.SetPenColor(paintcolors::RangeBox);
        canvas_.MoveTo(int32_t(std::lround(at.X)), int32_t(std::lround(at.Y)));
        canvas_.LineTo(int32_t(std::lround(at.X + out.X * Scaled(TickLength))),
                       int32_t(std::lround(at.Y + out.Y * Scaled(TickLength))));
        canvas_.SetBrushColor(colors::White);
        canvas_.SetFontColor(paintcolors::LabelText);
        canvas_.TextOut(box.Left, box.Top, text);
    }

    const SceneState& s_;
    Canvas& canvas_;
    std::vector<LabelBox> taken_;
    char separator_;
};

} // namespace

void paintAxisNumbers(const SceneState& s, Canvas& canvas, BoxProjector& corners,
                      std::vector<LabelBox> taken, char separator) {
    EdgeChooser chooser(s, corners);
    Edge edges[3];
    for (int axis = 0; axis < 3; ++axis)
        edges[axis] = chooser.Choose(axis);
    // The middle of the box on the screen: the mean of its eight corners.
    ScreenVec centre;
    for (int a : {-1, 1})
        for (int b : {-1, 1}) {
            const Edge e = chooser.Along(0, a, b);
            centre.X += (e.From.X + e.To.X) / 8;
            centre.Y += (e.From.Y + e.To.Y) / 8;
        }
    canvas.SetPenColor(paintcolors::RangeBox);
    for (const Edge& e : edges) {
        canvas.MoveTo(int32_t(std::lround(e.From.X)), int32_t(std::lround(e.From.Y)));
        canvas.LineTo(int32_t(std::lround(e.To.X)), int32_t(std::lround(e.To.Y)));
    }
    NumberPainter numbers(s, canvas, std::move(taken), separator);
    for (const Edge& e : edges)
        numbers.Paint(e, centre);
}
