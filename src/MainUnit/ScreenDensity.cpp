// The window on a screen of high density: the graph and both strips are drawn at the screen's
// own resolution (pixel ratio r: device pixels per logical pixel) and shown at their logical
// size. The graph's size in image pixels comes from the scene's resize, the fonts and icons
// from the platform layer, each for that ratio.

#include "MainUnit/TForm1.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"
#include "platform/CanvasFont.h"
#include "platform/QtCanvas.h"
#include "platform/QtPictureSource.h"
#include "surface/PixelRatio.h"

#include <QEvent>

double TForm1::PixelRatio() const {
    return devicePixelRatioF();
}

// The strips keep the size they have when the window opens. The graph's canvas starts empty: the
// scene gives its size in image pixels (startUp, resizeGraph), as it does to orvex-cli.
void TForm1::MakeCanvases(double ratio) {
    auto strip = [ratio](const ImageView* view, const QFont& font) {
        return std::make_unique<QtCanvas>(scaledPixels(view->width(), ratio),
                                          scaledPixels(view->height(), ratio), font);
    };
    pictures_ = std::make_unique<QtPictureSource>(ratio);
    graphCanvas_ = std::make_unique<QtCanvas>(0, 0, canvasFont(ratio));
    sideCanvas_ = strip(iSideMenu, captionFont(ratio));
    viewsCanvas_ = strip(iViewsMenu, canvasFont(ratio));
    for (auto [view, canvas] :
         {std::pair{iGraph, graphCanvas_.get()}, std::pair{iSideMenu, sideCanvas_.get()},
          std::pair{iViewsMenu, viewsCanvas_.get()}}) {
        view->setBitmap(&canvas->Image());
        view->setPixelRatio(ratio);
    }
}

// Moved to a screen of another density: new canvases, the graph resized as at a resize (the
// next tick paints it), the strips drawn again with the items selected as they were.
void TForm1::FollowPixelRatio() {
    SceneState& s = Scene();
    const double ratio = PixelRatio();
    if (!graphCanvas_ || ratio == s.PixelRatio)
        return;
    const int32_t side = s.SideMenu.Selected;
    const int32_t views = s.ViewsMenu.Selected;
    MakeCanvases(ratio);
    resizeGraph(s, iGraph->width(), iGraph->height(), ratio);
    graphCanvas_->Resize(s.GraphWidth, s.GraphHeight);
    CreateMenus();
    s.SideMenu.SetSelected(side);
    s.ViewsMenu.SetSelected(views);
    if (selectedSideItem(s) == SideItem::About)
        DrawAboutPage();
    iSideMenu->update();
    iViewsMenu->update();
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        FollowPixelRatio();
    return handled;
}
