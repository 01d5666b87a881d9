// Start-up of the window and the rule that lays it out at every size.

#include "MainUnit/FormTexts.h"
#include "MainUnit/ImageView.h"
#include "MainUnit/TForm1.h"
#include "model/PageCommands.h"
#include "model/SceneState.h"
#include "model/Startup.h"
#include "platform/CanvasFont.h"
#include "platform/QtCanvas.h"
#include "platform/QtPictureSource.h"
#include "render/RefreshTick.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

void TForm1::FormCreate() {
    SceneState& s = Scene();
    // Every widget is painted through a back buffer already, the drawing panel included.
    graphCanvas_ = std::make_unique<QtCanvas>(iGraph->width(), iGraph->height());
    sideCanvas_ =
        std::make_unique<QtCanvas>(iSideMenu->width(), iSideMenu->height(), captionFont());
    viewsCanvas_ = std::make_unique<QtCanvas>(iViewsMenu->width(), iViewsMenu->height());
    iGraph->setBitmap(&graphCanvas_->Image());
    iSideMenu->setBitmap(&sideCanvas_->Image());
    iViewsMenu->setBitmap(&viewsCanvas_->Image());
    // The options as the Visuals page shows them, the view, the definition set, the equation
    // from the (empty) field, both grids sampled and projected.
    StartUp(s, graphCanvas_->Width(), graphCanvas_->Height());
    CreateMenus();
    PaintFrame(s, *graphCanvas_, {}, DecimalSeparator());
    iGraph->update();
    Timer1->start();
}

// Pictures and captions of both strips, drawn onto their bitmaps as the items are added.
void TForm1::CreateMenus() {
    SceneState& s = Scene();
    sideCanvas_->SetBrushColor(colors::White);
    sideCanvas_->SetFontColor(colors::Blue);
    s.SideMenu = TSideMenu(sideCanvas_.get(), pictures_.get());
    s.SideMenu.AddItem("Render mode", 6, 10, "REN", "RENS");
    s.SideMenu.AddItem("Scale mode", 6, 40, "SCA", "SCAS");
    s.SideMenu.AddItem("Center mode", 6, 70, "CEN", "CENS");
    s.SideMenu.AddItem("About", 6, 100, "INF", "INFS");
    // Scale mode is shown selected, although the drawing set up so far is Render mode's.
    s.SideMenu.SetSelected(ItemIndex(SideItem::Scale));
    s.ViewsMenu = TViewsMenu(viewsCanvas_.get(), pictures_.get());
    s.ViewsMenu.AddItem(6, 10, "XY", "XYS");
    s.ViewsMenu.AddItem(6, 30, "YZ", "YZS");
    s.ViewsMenu.AddItem(6, 50, "XZ", "XZS");
    s.ViewsMenu.SetSelected(ItemIndex(PresetView::XZ));
}

// The options area keeps its height at the bottom; the rows above it follow its top, and the
// drawing panel takes what is left.
void TForm1::FormResize() {
    if (!graphCanvas_)
        return;
    const int top = pcOptions->y();
    const int width = pMain->width();
    pMain->resize(width, qMax(top - 70, 0));
    LayOutDrawingPanel();
    pStatus->setGeometry(pStatus->x(), top - 66, width, pStatus->height());
    pbRnd->setGeometry(pbRnd->x(), top - 46, width, pbRnd->height());
    laZIsEqual->move(laZIsEqual->x(), top - 30);
    eEq->setGeometry(eEq->x(), top - 30, qMax(width - 95, 0), eEq->height());
    bDraw->move(eEq->x() + eEq->width() + 7, top - 30);

    SceneState& s = Scene();
    graphCanvas_->Resize(iGraph->width(), iGraph->height());
    ResizeGraph(s, graphCanvas_->Width(), graphCanvas_->Height());
    // The new bitmap starts white; the about page is the one picture no tick would bring back.
    if (SelectedSideItem(s) == SideItem::About)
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
