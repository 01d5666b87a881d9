// Start-up of the window and the rule that lays it out at every size.

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/TForm1.h"
#include "MainUnit/WindowLayout.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"
#include "model/Startup.h"
#include "platform/CanvasFont.h"
#include "platform/QtCanvas.h"
#include "platform/QtPictureSource.h"
#include "render/RefreshTick.h"
#include "surface/PixelRatio.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

void TForm1::FormCreate() {
    SceneState& s = Scene();
    // Every widget is painted through a back buffer already, the drawing panel included.
    const double ratio = PixelRatio();
    MakeCanvases(ratio);
    // The options as the Visuals page shows them, the view, the definition set, the equation
    // from the (empty) field, both grids sampled and projected.
    startUp(s, iGraph->width(), iGraph->height(), ratio);
    graphCanvas_->Resize(s.GraphWidth, s.GraphHeight);
    CreateMenus();
    paintFrame(s, *graphCanvas_, {}, DecimalSeparator());
    iGraph->update();
    Timer1->start();
}

// Pictures and captions of both strips, drawn onto their bitmaps as the items are added. The
// strips are laid out in logical pixels; their canvases have the scene's pixel ratio.
void TForm1::CreateMenus() {
    SceneState& s = Scene();
    const double ratio = s.PixelRatio;
    auto px = [ratio](int32_t logical) { return scaledPixels(logical, ratio); };
    sideCanvas_->SetBrushColor(colors::White);
    sideCanvas_->SetFontColor(colors::Blue);
    s.SideMenu = TSideMenu(sideCanvas_.get(), pictures_.get(), ratio);
    s.SideMenu.AddItem("Render mode", px(6), px(10), "REN", "RENS");
    s.SideMenu.AddItem("Scale mode", px(6), px(40), "SCA", "SCAS");
    s.SideMenu.AddItem("Center mode", px(6), px(70), "CEN", "CENS");
    s.SideMenu.AddItem("About", px(6), px(100), "INF", "INFS");
    // Scale mode is shown selected, although the drawing set up so far is Render mode's.
    s.SideMenu.SetSelected(itemIndex(StartSideItem));
    s.ViewsMenu = TViewsMenu(viewsCanvas_.get(), pictures_.get());
    s.ViewsMenu.AddItem(px(6), px(10), "XY", "XYS");
    s.ViewsMenu.AddItem(px(6), px(30), "YZ", "YZS");
    s.ViewsMenu.AddItem(px(6), px(50), "XZ", "XZS");
    s.ViewsMenu.AddItem(px(6), px(70), "OBL", "OBLS");
    s.ViewsMenu.SetSelected(itemIndex(StartView));
}

// The options area keeps its height at the bottom, or gives it up while folded; the rows above it
// follow its top, and the drawing panel takes what is left.
void TForm1::FormResize() {
    if (!graphCanvas_)
        return;
    const int top = layout::optionsTop(height(), optionsFolded_);
    const int width = pMain->width();
    pMain->resize(width, qMax(top - layout::RowsHeight, 0));
    LayOutDrawingPanel();
    pStatus->setGeometry(pStatus->x(), top - 66, width, pStatus->height());
    bFoldOptions->move(qMax(width - FoldButtonSide - 1, 0), bFoldOptions->y());
    pbRnd->setGeometry(pbRnd->x(), top - 46, width, pbRnd->height());
    laReasonMore->move(laReasonMore->x(), pbRnd->y() - 2);
    FitReason();
    laZIsEqual->move(laZIsEqual->x(), top - 30);
    eEq->setGeometry(eEq->x(), top - 30, qMax(width - 95, 0), eEq->height());
    bDraw->move(eEq->x() + eEq->width() + 7, top - 30);

    SceneState& s = Scene();
    resizeGraph(s, iGraph->width(), iGraph->height(), s.PixelRatio);
    graphCanvas_->Resize(s.GraphWidth, s.GraphHeight);
    // The new bitmap starts white; the about page is the one picture no tick would bring back.
    if (selectedSideItem(s) == SideItem::About)
        DrawAboutPage();
}

// The strips keep their widths at the sides of the panel's bevel, the graph takes the middle.
void TForm1::LayOutDrawingPanel() {
    const int inner = qMax(pMain->height() - 2, 0);
    const int right = qMax(pMain->width() - 1, 1);
    iSideMenu->setGeometry(1, 1, qMin(100, right - 1), inner);
    iViewsMenu->setGeometry(qMax(right - 30, 1), 1, qMin(30, right - 1), inner);
    iGraph->setGeometry(101, 1, qMax(right - 30 - 101, 0), inner);
}
