#include "surface/SvgCanvas.h"

#include "surface/PngEncoding.h"
#include "surface/SvgFormat.h"

#include <algorithm>
#include <sstream>

namespace {

std::string attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string attr(const char* name, int64_t value) {
    return attr(name, std::to_string(value));
}

// Widths and heights are differences of two int32 values, so they are taken in 64 bits; a
// reversed rectangle is written empty, since SVG has no negative sizes.
int64_t extent(int32_t from, int32_t to) {
    return std::max<int64_t>(0, int64_t(to) - from);
}

} // namespace

SvgCanvas::SvgCanvas(int32_t width, int32_t height, const TextMetrics& metrics)
    : width_(std::max(0, width)), height_(std::max(0, height)), metrics_(metrics) {}

void SvgCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
    // The ends of the raster canvas's pen: square for thin lines, round for wide ones. SVG's own
    // default, a flat end at the point, would also leave a line of no length undrawn, where the
    // raster canvas draws a dot (an axis seen end-on).
    const char* cap = PenWidth() > 1 ? "round" : "square";
    elements_.push_back("<line" + attr("x1", from.X) + attr("y1", from.Y) + attr("x2", to.X) +
                        attr("y2", to.Y) + attr("stroke", svgColor(PenColor())) +
                        attr("stroke-width", PenWidth()) + attr("stroke-linecap", cap) + "/>");
}

void SvgCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    std::string list;
    for (const CanvasPoint& p : points) {
        if (!list.empty())
            list += ' ';
        list += std::to_string(p.X) + ',' + std::to_string(p.Y);
    }
    elements_.push_back("<polygon" + attr("points", list) + attr("fill", svgColor(BrushColor())) +
                        attr("stroke", svgColor(PenColor())) + attr("stroke-width", PenWidth()) +
                        "/>");
}

void SvgCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t twiceRx = int64_t(x2) - x1;
    const int64_t twiceRy = int64_t(y2) - y1;
    elements_.push_back(
        "<ellipse" + attr("cx", halfOf(int64_t(x1) + x2)) + attr("cy", halfOf(int64_t(y1) + y2)) +
        attr("rx", halfOf(twiceRx < 0 ? -twiceRx : twiceRx)) +
        attr("ry", halfOf(twiceRy < 0 ? -twiceRy : twiceRy)) +
        attr("fill", svgColor(BrushColor())) + attr("stroke", svgColor(PenColor())) +
        attr("stroke-width", PenWidth()) + "/>");
}

void SvgCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    elements_.push_back("<rect" + attr("x", x1) + attr("y", y1) + attr("width", extent(x1, x2)) +
                        attr("height", extent(y1, y2)) + attr("fill", svgColor(BrushColor())) +
                        "/>");
}

void SvgCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    const std::string box = "<rect" + attr("x", x) + attr("y", y) + attr("width", TextWidth(text)) +
                            attr("height", TextHeight(text)) +
                            attr("fill", svgColor(BrushColor())) + "/>";
    // The font is named on the element so that a viewer lays the text out in the face it
    // was measured with, not in its own default. The text is placed by its baseline, the one
    // anchor every viewer honours; alignment keywords such as dominant-baseline are not.
    const std::string label = "<text" + attr("x", x) + attr("y", int64_t(y) + metrics_.Ascent()) +
                              attr("fill", svgColor(FontColor())) +
                              attr("font-family", metrics_.FontFamily()) +
                              attr("font-size", std::to_string(metrics_.FontPixelSize()) + "px") +
                              ">" + escapeXml(text) + "</text>";
    elements_.push_back("<g>" + box + label + "</g>");
}

int32_t SvgCanvas::TextWidth(const std::string& text) {
    return metrics_.TextWidth(text);
}

int32_t SvgCanvas::TextHeight(const std::string& text) {
    return metrics_.TextHeight(text);
}

void SvgCanvas::DrawBitmap(int32_t x, int32_t y, const Picture& picture) {
    elements_.push_back("<image" + attr("x", x) + attr("y", y) + attr("width", picture.Width) +
                        attr("height", picture.Height) +
                        attr("href", "data:image/png;base64," + encodeBase64(encodePng(picture))) +
                        "/>");
}

std::string SvgCanvas::Document() const {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\"" << attr("width", width_)
        << attr("height", height_)
        << attr("viewBox", "0 0 " + std::to_string(width_) + ' ' + std::to_string(height_))
        << attr("shape-rendering", "crispEdges") << ">\n";
    for (const std::string& element : elements_)
        out << element << '\n';
    out << "</svg>\n";
    return out.str();
}
