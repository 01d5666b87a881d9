// The window: building it, wiring its events, and the toolkit's side of its layout.

#include "MainUnit/TForm1.h"

#include "MainUnit/FormControls.h"
#include "MainUnit/FormTexts.h"
#include "MainUnit/FrameLog.h"
#include "MainUnit/SessionKeeper.h"
#include "MainUnit/StatusNote.h"
#include "MainUnit/WindowLayout.h"
#include "MainUnit/pages/EquationPage.h"
#include "MainUnit/pages/ViewsPage.h"
#include "MainUnit/pages/VisualsPage.h"
#include "MainUnit/widgets/ImageView.h"
#include "MainUnit/widgets/MaskEdit.h"
#include "model/SceneState.h"
#include "platform/QtCanvas.h"
#include "platform/QtPictureSource.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// A sans serif 11 pixels high; a face with the metrics the layout was made for when there is one.
QFont windowFont() {
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")},
                  QFont::SansSerif, 11);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), scene_(std::make_unique<SceneState>()),
      pictures_(std::make_unique<QtPictureSource>()) {
    setWindowTitle(QString::fromLatin1(texts::Caption));
    // The picture source has registered the program's resources by now.
    setWindowIcon(QIcon(QStringLiteral(":/orvex/orvex.xpm")));
    setFont(windowFont());
    resize(layout::DefaultWindow.Width, layout::DefaultWindow.Height);
    setMinimumSize(layout::minimumWindow().Width, layout::minimumWindow().Height);
    BuildDrawingPanel();
    BuildEntryRows();
    BuildOptions();
    BuildTabOrder();
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    // A coarse timer may come up to 5 % late to share a wake-up with others, and a drag would
    // then be painted every 10.5 ms instead of at each tick.
    Timer1->setTimerType(Qt::PreciseTimer);
    frameLog_ = FrameLog::fromEnvironment(iGraph, Timer1->interval());
    ConnectHandlers();
    BuildGraphCommands();
    BuildFoldCommand();
    BuildStripToolTips();
    BuildStripKeys();
    FormCreate();
    // The first control of the tab order has the focus when the window opens.
    eEq->setFocus();
}

// The application outlives the window: its signals and key events must stop reaching the
// handlers before the controls and the scene go.
TForm1::~TForm1() {
    Timer1->stop();
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    // A field that loses the focus as the window goes must not reach for the scene.
    for (MaskEdit* field : tsVisuals->DigitFields())
        disconnect(field, nullptr, tsVisuals, nullptr);
}

void TForm1::BuildOptions() {
    pcOptions = placed(new QTabWidget(this), 0, 370, 700, layout::OptionsHeight);
    tsEq = new EquationPage(Scene(), pcOptions);
    tsVisuals = new VisualsPage(Scene(), pcOptions);
    tsViews = new ViewsPage(Scene(), pcOptions);
    pcOptions->setCurrentIndex(0);
}

void TForm1::BuildTabOrder() {
    // Set before the order: a control that takes no focus yet is left out of it. A click on the
    // graph gives it the focus, for its keys; a click on a strip leaves the focus where it was,
    // so that typing goes on in the field the user was typing in.
    iGraph->setFocusPolicy(Qt::StrongFocus);
    iSideMenu->setFocusPolicy(Qt::TabFocus);
    iViewsMenu->setFocusPolicy(Qt::TabFocus);
    // The entry row, the page tabs, each page's controls in the order of the pages, then the
    // drawing panel from left to right, from where Tab comes round to the entry row.
    const QList<QWidget*> chain = QList<QWidget*>{eEq, bDraw, pcOptions} + tsEq->TabChain() +
                                  tsVisuals->TabChain() + tsViews->TabChain() +
                                  QList<QWidget*>{iSideMenu, iGraph, iViewsMenu};
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The panels and the progress bar follow in the order, but none of them takes the focus.
    for (QWidget* passive : {static_cast<QWidget*>(pMain), static_cast<QWidget*>(pbRnd),
                             static_cast<QWidget*>(pStatus)})
        passive->setFocusPolicy(Qt::NoFocus);
}

void TForm1::ConnectHandlers() {
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(eEq, &QLineEdit::textChanged, this, &TForm1::eEqChange);
    connect(bDraw, &QPushButton::clicked, this, &TForm1::bDrawClick);
    connect(iGraph, &ImageView::mouseDown, this,
            [this](Qt::MouseButton, Qt::MouseButtons held, bool shift, int x, int y) {
                iGraphMouseDown(held, shift, x, y);
            });
    connect(iGraph, &ImageView::mouseMove, this, &TForm1::iGraphMouseMove);
    connect(iGraph, &ImageView::mouseUp, this, &TForm1::iGraphMouseUp);
    connect(iGraph, &ImageView::doubleClick, this, &TForm1::iGraphDblClick);
    connect(iGraph, &ImageView::mouseLeft, this, &TForm1::iGraphMouseLeave);
    connect(iSideMenu, &ImageView::mouseDown, this,
            [this](Qt::MouseButton, Qt::MouseButtons, bool, int x, int y) {
                iSideMenuMouseDown(x, y);
            });
    connect(iSideMenu, &ImageView::mouseMove, this,
            [this](Qt::MouseButtons, bool, int x, int y) { iSideMenuMouseMove(x, y); });
    connect(iViewsMenu, &ImageView::mouseDown, this,
            [this](Qt::MouseButton, Qt::MouseButtons, bool, int x, int y) {
                iViewsMenuMouseDown(x, y);
            });
    connect(iViewsMenu, &ImageView::mouseMove, this,
            [this](Qt::MouseButtons, bool, int x, int y) { iViewsMenuMouseMove(x, y); });
    connect(tsVisuals, &VisualsPage::applied, this, &TForm1::ShowValueNote);
    connect(tsViews, &ViewsPage::applied, this, &TForm1::ShowValueNote);
    // The tab bar takes no focus, so a page chosen by its tab or its key is refreshed here: the
    // Views page's fields would show stale values until one of them is clicked.
    connect(pcOptions, &QTabWidget::currentChanged, this, [this] {
        if (pcOptions->currentWidget() == tsViews)
            tsViews->ShowInForce();
    });
    connect(qApp, &QApplication::focusChanged, this, &TForm1::FocusChanged);
    // Key preview: every key pressed in the window passes FormKeyDown first.
    qApp->installEventFilter(this);
}

void TForm1::resizeEvent(QResizeEvent*) {
    LayOutBands();
}

void TForm1::LayOutBands() {
    // The page control keeps its height at the bottom, or lies folded below it; the drawing panel
    // spans the width.
    pcOptions->setGeometry(0, layout::optionsTop(height(), optionsFolded_), width(),
                           layout::OptionsHeight);
    pMain->resize(width(), pMain->height());
    FormResize();
}

void TForm1::showEvent(QShowEvent*) {
    if (centred_)
        return;
    centred_ = true;
    if (QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void TForm1::SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void TForm1::ShowReason(const QString& text) {
    reasonText_ = text;
    laReason->setToolTip(text);
    laReasonMore->setToolTip(text);
    FitReason();
}

// What the row does not hold goes on to the line below, which spans the width of the window.
void TForm1::FitReason() {
    const int room = qMax(bFoldOptions->x() - laReason->x() - 4, 0);
    const int moreRoom = qMax(width() - 2 * NoteIndent, 0);
    const StatusNoteLines lines =
        splitStatusNote(reasonText_, laReason->fontMetrics(), room, moreRoom);
    SetCaption(laReason, lines.First);
    laReasonMore->setText(lines.Second);
    laReasonMore->resize(width(), laReasonMore->sizeHint().height());
    laReasonMore->setVisible(!lines.Second.isEmpty());
}
