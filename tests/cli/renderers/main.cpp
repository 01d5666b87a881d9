// Compares an exported SVG, as an SVG renderer drew it, with orvex-cli's PNG of the same scene:
//
//   orvex_svg_render_check NAME FILE.svg FILE.png RENDERED.png [--in-page WxH+X+Y] [--diff D.png]
//
// RENDERED.png is the renderer's picture; with --in-page it is a page of WxH holding the
// picture at X,Y. Prints one line of measurements; exit status 0 when the rendering agrees, 1
// when it does not (each fault on a line of its own), 2 when the files cannot be read.

#include "Agreement.h"
#include "LabelBoxes.h"
#include "LabelInk.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Lines are one pixel wide at whole coordinates, so each lies on the border between two rows
// or columns of pixels; the SVG leaves it to the renderer which one it fills, and renderers
// differ. Any pixel may therefore be one pixel from where the PNG has its colour. Where lines
// cross or end, the line a renderer moved can uncover or hide a pixel of another, which then
// lies further off; such pixels must stay rare (measured: up to 0.025% with both renderers).
constexpr double MaxPercentBeyondOnePixel = 0.1;
// Glyphs are hinted and smoothed differently by every renderer, so the edges of a text's ink
// may move by a pixel; text set by another anchor than the PNG's moves by several.
constexpr int MaxInkShift = 1;

struct Args {
    std::string name, svg, png, rendered, diff;
    std::optional<QRect> inPage; // the page's size, and the picture's corner as the position
};

std::optional<Args> readArgs(int argc, char** argv) {
    if (argc < 5)
        return std::nullopt;
    Args a{argv[1], argv[2], argv[3], argv[4], {}, {}};
    for (int k = 5; k + 1 < argc; k += 2) {
        const std::string option = argv[k];
        int w = 0, h = 0, x = 0, y = 0;
        if (option == "--diff")
            a.diff = argv[k + 1];
        else if (option == "--in-page" &&
                 std::sscanf(argv[k + 1], "%dx%d+%d+%d", &w, &h, &x, &y) == 4)
            a.inPage = QRect(x, y, w, h);
        else
            return std::nullopt;
    }
    return a;
}

QImage loadRgb(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

std::string sizeText(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// The renderer's picture cut from its page; null when the page is not of the size asked for,
// which is how a renderer that scales (a device pixel ratio other than 1) shows.
QImage renderedPicture(const Args& a, QSize pictureSize, std::vector<std::string>& faults) {
    const QImage page = loadRgb(a.rendered);
    const QSize expected = a.inPage ? a.inPage->size() : pictureSize;
    if (page.size() != expected) {
        faults.push_back("rendered at " + sizeText(page.size()) + ", expected " +
                         sizeText(expected));
        return {};
    }
    return a.inPage ? page.copy(QRect(a.inPage->topLeft(), pictureSize)) : page;
}

std::string rectText(const QRect& r) {
    if (r.isEmpty())
        return "none";
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " +
           std::to_string(r.top()) + ".." + std::to_string(r.bottom());
}

bool edgesWithin(const QRect& a, const QRect& b, int shift) {
    return std::abs(a.left() - b.left()) <= shift && std::abs(a.right() - b.right()) <= shift &&
           std::abs(a.top() - b.top()) <= shift && std::abs(a.bottom() - b.bottom()) <= shift;
}

void checkGeometry(const Agreement& a, std::vector<std::string>& faults) {
    if (a.percentBeyondOne() > MaxPercentBeyondOnePixel)
        faults.push_back(std::to_string(a.percentBeyondOne()) +
                         "% of the pixels outside the labels lie more than 1 pixel from the "
                         "PNG's");
    if (a.foreign > 0)
        faults.push_back(std::to_string(a.foreign) +
                         " smoothed pixels outside the label boxes: text outside its box, or "
                         "shapes drawn without crisp edges");
}

void checkLabels(const std::vector<LabelInk>& labels, std::vector<std::string>& faults) {
    for (const LabelInk& l : labels)
        if (l.referenceInk.isEmpty() != l.renderedInk.isEmpty() ||
            !edgesWithin(l.referenceInk, l.renderedInk, MaxInkShift))
            faults.push_back("label at " + std::to_string(l.box.x()) + "," +
                             std::to_string(l.box.y()) + ": text at " + rectText(l.renderedInk) +
                             ", in the PNG at " + rectText(l.referenceInk));
}

void writeDiff(const std::string& path, const QImage& reference, const QImage& rendered) {
    QImage diff = reference.copy();
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x)
            if (reference.pixel(x, y) != rendered.pixel(x, y))
                diff.setPixel(x, y, qRgb(255, 0, 255));
    diff.save(QString::fromStdString(path));
}

std::optional<QString> readText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// Compares and reports; the exit status of the program.
int compare(const Args& args, const std::vector<LabelBox>& boxes, const QImage& reference) {
    std::vector<std::string> faults;
    const QImage rendered = renderedPicture(args, reference.size(), faults);
    if (rendered.isNull()) {
        std::printf("%s: %s\n", args.name.c_str(), faults.front().c_str());
        return 1;
    }
    const Agreement agreement = compareOutsideLabels(reference, rendered, boxes);
    const std::vector<LabelInk> labels = inspectLabels(reference, rendered, boxes);
    checkGeometry(agreement, faults);
    checkLabels(labels, faults);

    std::printf("%s: outside the labels %.2f%% of the pixels as in the PNG, %.2f%% 1 pixel off, "
                "%.3f%% further; %zu of %zu labels compared\n",
                args.name.c_str(), agreement.percentAt(0), agreement.percentAt(1),
                agreement.percentBeyondOne(), labels.size(), boxes.size());
    for (const std::string& fault : faults)
        std::printf("  %s\n", fault.c_str());
    if (!faults.empty() && !args.diff.empty())
        writeDiff(args.diff, reference, rendered);
    return faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Args> args = readArgs(argc, argv);
    if (!args) {
        std::fprintf(stderr,
                     "usage: %s NAME FILE.svg FILE.png RENDERED.png [--in-page WxH+X+Y] "
                     "[--diff D.png]\n",
                     argv[0]);
        return 2;
    }
    const std::optional<QString> svg = readText(args->svg);
    const QImage reference = loadRgb(args->png);
    if (!svg || reference.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s or %s\n", args->name.c_str(), args->svg.c_str(),
                     args->png.c_str());
        return 2;
    }
    const std::vector<LabelBox> boxes = readLabelBoxes(*svg);
    // A change of the SVG's form must not leave the labels unchecked.
    if (long(boxes.size()) != long(svg->count(QStringLiteral("<text")))) {
        std::fprintf(stderr, "%s: the labels of %s are not in the form expected\n",
                     args->name.c_str(), args->svg.c_str());
        return 2;
    }
    return compare(*args, boxes, reference);
}
