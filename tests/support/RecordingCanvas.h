#pragma once

// A Canvas for tests: it draws nothing and lists every operation, with the settings in force
// when it was made, so a test can assert the exact sequence that a paint produced. Text is
// measured with a fixed metric (6 pixels per character, 13 pixels high) so results do not depend
// on the fonts of the machine. It also gives Rgb, CanvasPoint and the records a printer, so
// failed checks show them readably.

#include "surface/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

enum class CanvasOp { Line, Polygon, Ellipse, FillRect, TextOut, Bitmap };

inline const char* canvasOpName(CanvasOp op) {
    switch (op) {
    case CanvasOp::Line:
        return "Line";
    case CanvasOp::Polygon:
        return "Polygon";
    case CanvasOp::Ellipse:
        return "Ellipse";
    case CanvasOp::FillRect:
        return "FillRect";
    case CanvasOp::TextOut:
        return "TextOut";
    case CanvasOp::Bitmap:
        return "Bitmap";
    }
    return "?";
}

// One drawing operation. Points holds:
//   Line               {from, to}
//   Polygon            the polygon's points
//   Ellipse, FillRect  {(x1, y1), (x2, y2)}
//   TextOut, Bitmap    {(x, y)}
struct CanvasRecord {
    CanvasOp Kind = CanvasOp::Line;
    std::vector<CanvasPoint> Points;
    std::string Text; // TextOut only
    Picture Drawn;    // Bitmap only: a copy of the picture
    Rgb Pen;
    int32_t PenWidth = 1;
    Rgb Brush;
    Rgb Font;

    // Shorthands for the two-point operations and the one-point ones.
    int32_t X1() const { return Points.at(0).X; }
    int32_t Y1() const { return Points.at(0).Y; }
    int32_t X2() const { return Points.at(1).X; }
    int32_t Y2() const { return Points.at(1).Y; }
};

inline std::ostream& operator<<(std::ostream& out, CanvasPoint p) {
    return out << '(' << p.X << ',' << p.Y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << '(' << int(c.R) << ',' << int(c.G) << ',' << int(c.B) << ')';
}

inline std::ostream& operator<<(std::ostream& out, const CanvasRecord& r) {
    out << canvasOpName(r.Kind);
    for (const CanvasPoint& p : r.Points)
        out << ' ' << p.X << ',' << p.Y;
    if (r.Kind == CanvasOp::TextOut)
        out << " \"" << r.Text << '"';
    if (r.Kind == CanvasOp::Bitmap)
        out << ' ' << r.Drawn.Width << 'x' << r.Drawn.Height;
    return out << " pen=" << r.Pen << '/' << r.PenWidth << " brush=" << r.Brush
               << " font=" << r.Font;
}

class RecordingCanvas : public Canvas {
public:
    static constexpr int32_t CharWidth = 6;
    static constexpr int32_t LineHeight = 13;

    std::vector<CanvasRecord> Records;

    explicit RecordingCanvas(int32_t width = 568, int32_t height = 298)
        : width_(width), height_(height) {}

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }

    void Polygon(const std::vector<CanvasPoint>& points) override {
        add(CanvasOp::Polygon, points);
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        add(CanvasOp::Ellipse, {{x1, y1}, {x2, y2}});
    }
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        add(CanvasOp::FillRect, {{x1, y1}, {x2, y2}});
    }
    void TextOut(int32_t x, int32_t y, const std::string& text) override {
        add(CanvasOp::TextOut, {{x, y}}).Text = text;
    }
    int32_t TextWidth(const std::string& text) override {
        return CharWidth * static_cast<int32_t>(text.size());
    }
    int32_t TextHeight(const std::string&) override { return LineHeight; }
    void DrawBitmap(int32_t x, int32_t y, const Picture& picture) override {
        CanvasRecord& r = add(CanvasOp::Bitmap, {{x, y}});
        r.Drawn = picture;
    }

    void Clear() { Records.clear(); }

    // The records of one kind, in drawing order.
    std::vector<CanvasRecord> Of(CanvasOp kind) const {
        std::vector<CanvasRecord> out;
        std::copy_if(Records.begin(), Records.end(), std::back_inserter(out),
                     [kind](const CanvasRecord& r) { return r.Kind == kind; });
        return out;
    }
    size_t CountOf(CanvasOp kind) const {
        return size_t(std::count_if(Records.begin(), Records.end(),
                                    [kind](const CanvasRecord& r) { return r.Kind == kind; }));
    }
    // The texts written, in drawing order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const CanvasRecord& r : Records)
            if (r.Kind == CanvasOp::TextOut)
                out.push_back(r.Text);
        return out;
    }
    // Every record on its own line, for failure messages.
    std::string Dump() const {
        std::ostringstream out;
        for (size_t i = 0; i < Records.size(); ++i)
            out << i << ": " << Records[i] << '\n';
        return out.str();
    }

protected:
    void DrawLine(CanvasPoint from, CanvasPoint to) override { add(CanvasOp::Line, {from, to}); }

private:
    int32_t width_;
    int32_t height_;

    CanvasRecord& add(CanvasOp kind, std::vector<CanvasPoint> points) {
        CanvasRecord r;
        r.Kind = kind;
        r.Points = std::move(points);
        r.Pen = PenColor();
        r.PenWidth = PenWidth();
        r.Brush = BrushColor();
        r.Font = FontColor();
        Records.push_back(std::move(r));
        return Records.back();
    }
};
