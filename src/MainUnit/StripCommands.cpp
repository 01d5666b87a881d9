// The two icon strips: the left one chooses the mouse mode or shows the about page, the right
// one applies a preset view.

#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/ImageView.h"
#include "MainUnit/widgets/StripKeys.h"
#include "MainUnit/widgets/StripToolTips.h"
#include "model/MenuCommands.h"
#include "model/SceneState.h"
#include "platform/QtCanvas.h"
#include "render/BaseOrigin.h"
#include "surface/PixelRatio.h"
#include "surface/Rgb.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

void TForm1::iSideMenuMouseDown(int x, int y) {
    iSideMenuChoose(Scene().SideMenu.ItemAt(x, y));
}

void TForm1::iSideMenuChoose(int32_t item) {
    SceneState& s = Scene();
    chooseSideItem(s, item);
    iSideMenu->update();
    if (selectedSideItem(s) == SideItem::About)
        DrawAboutPage();
}

void TForm1::iSideMenuMouseMove(int x, int y) {
    TSideMenu& menu = Scene().SideMenu;
    menu.SetHovered(menu.ItemAt(x, y));
    iSideMenu->update();
    iSideMenu->setCursor(menu.Hovered != NoItem ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm1::iViewsMenuMouseDown(int x, int y) {
    iViewsMenuChoose(Scene().ViewsMenu.ItemAt(x, y));
}

void TForm1::iViewsMenuChoose(int32_t item) {
    SceneState& s = Scene();
    choosePresetView(s, item);
    iViewsMenu->update();
    if (item != NoItem)
        ClearReadouts();
}

void TForm1::iViewsMenuMouseMove(int x, int y) {
    const bool overIcon = Scene().ViewsMenu.ItemAt(x, y) != NoItem;
    iViewsMenu->setCursor(overIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Drawn straight onto the graph; the painter leaves it alone while About is selected. Laid out
// in logical pixels, like the graph's font.
void TForm1::DrawAboutPage() {
    QtCanvas& canvas = *graphCanvas_;
    const double ratio = Scene().PixelRatio;
    auto px = [ratio](int32_t logical) { return scaledPixels(logical, ratio); };
    GraphClear(canvas);
    canvas.SetBrushColor(colors::White);
    canvas.SetFontColor(colors::Black);
    canvas.TextOut(px(10), px(10), texts::AboutLine1);
    canvas.TextOut(px(10), px(30), texts::AboutLine2);
    canvas.TextOut(px(10), px(50), texts::AboutLine3);
    // The address follows the words on its line; where this system's font makes them longer
    // than the page was laid out for, it moves right rather than covering their end.
    const int32_t addressLeft =
        std::max(px(102), px(10) + canvas.TextWidth(std::string(texts::AboutLine3) + " "));
    canvas.SetFontColor(colors::Blue);
    canvas.TextOut(addressLeft, px(50), texts::AboutAddress);
    iGraph->update();
}

namespace {

// A strip's icons are placed in its bitmap's pixels, the pointer and the tooltip in logical ones.
QPoint bitmapPoint(const ImageView* strip, QPoint logical) {
    return (QPointF(logical) * strip->pixelRatio()).toPoint();
}

QRect logicalRect(const ImageView* strip, const MenuIcon& icon) {
    const QRectF pixels(icon.X, icon.Y, icon.Pictures[0].Width, icon.Pictures[0].Height);
    const double ratio = strip->pixelRatio();
    return QRectF(pixels.topLeft() / ratio, pixels.size() / ratio).toAlignedRect();
}

} // namespace

// The left strip's icons show their captions, the right strip's, which have none, what they
// show.
void TForm1::BuildStripToolTips() {
    new StripToolTips(iSideMenu, [this](QPoint at) -> std::optional<StripToolTips::Tip> {
        const TSideMenu& menu = Scene().SideMenu;
        const QPoint pixel = bitmapPoint(iSideMenu, at);
        const int32_t item = menu.ItemAt(pixel.x(), pixel.y());
        if (item < 0)
            return std::nullopt;
        const TSideMenuItem& icon = menu.Items[size_t(item)];
        return StripToolTips::Tip{QString::fromStdString(icon.Caption),
                                  logicalRect(iSideMenu, icon)};
    });
    new StripToolTips(iViewsMenu, [this](QPoint at) -> std::optional<StripToolTips::Tip> {
        const TViewsMenu& menu = Scene().ViewsMenu;
        const QPoint pixel = bitmapPoint(iViewsMenu, at);
        const int32_t item = menu.ItemAt(pixel.x(), pixel.y());
        if (item < 0 || item >= int32_t(std::size(texts::ViewToolTips)))
            return std::nullopt;
        return StripToolTips::Tip{QString::fromLatin1(texts::ViewToolTips[item]),
                                  logicalRect(iViewsMenu, menu.Items[size_t(item)])};
    });
}

// Both strips from the keyboard, once Tab has brought the focus to them.
void TForm1::BuildStripKeys() {
    iSideMenu->setAccessibleName(QString::fromLatin1(texts::SideStripName));
    iViewsMenu->setAccessibleName(QString::fromLatin1(texts::ViewsStripName));
    iGraph->setAccessibleName(QString::fromLatin1(texts::GraphName));
    auto* side = new StripKeys(
        iSideMenu,
        {[this] { return int(Scene().SideMenu.Items.size()); },
         [this] { return int(Scene().SideMenu.Selected); },
         [this](int k) { return logicalRect(iSideMenu, Scene().SideMenu.Items[size_t(k)]); }});
    connect(side, &StripKeys::chosen, this, &TForm1::iSideMenuChoose);
    auto* views = new StripKeys(
        iViewsMenu,
        {[this] { return int(Scene().ViewsMenu.Items.size()); },
         [this] { return int(Scene().ViewsMenu.Selected); },
         [this](int k) { return logicalRect(iViewsMenu, Scene().ViewsMenu.Items[size_t(k)]); }});
    connect(views, &StripKeys::chosen, this, &TForm1::iViewsMenuChoose);
}
