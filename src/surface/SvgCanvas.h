#pragma once

#include "surface/Canvas.h"
#include "surface/TextMetrics.h"

#include <cstdint>
#include <string>
#include <vector>

// A canvas that writes an SVG document: one element per drawing operation, in drawing order,
// at the integer pixels of the operation, so that the file is an exact record of a paint.
// Move-to writes nothing. Text is measured with the metrics given, which must outlive the
// canvas; use those of the raster canvas so both pictures agree.
class SvgCanvas : public Canvas {
public:
    SvgCanvas(int32_t width, int32_t height, const TextMetrics& metrics);

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }

    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    int32_t TextWidth(const std::string& text) override;
    int32_t TextHeight(const std::string& text) override;
    void DrawBitmap(int32_t x, int32_t y, const Picture& picture) override;

    // The elements written so far, one per line, without the root element.
    [[nodiscard]] const std::vector<std::string>& Elements() const { return elements_; }
    // The whole document: the root element, the elements, the closing tag.
    [[nodiscard]] std::string Document() const;

protected:
    void DrawLine(CanvasPoint from, CanvasPoint to) override;

private:
    int32_t width_;
    int32_t height_;
    const TextMetrics& metrics_;
    std::vector<std::string> elements_;
};
