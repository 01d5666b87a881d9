#pragma once

#include "model/EquationHistory.h"

#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ImageView;
class EquationPage;
class VisualsPage;
class ViewsPage;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
struct SceneState;
struct MouseEffects;
struct Readout;
class QtCanvas;
class QtPictureSource;
class QKeyEvent;
class SessionKeeper;
class FrameLog;
struct RememberedSession;
struct WindowPlacement;

// The program's one window: the graph between its two icon strips, the status and equation rows,
// and the options area, whose pages are widgets of their own that own their controls and
// handlers. Its controls are public, as on a form designer's form: the handlers and the tests
// reach them by name. The handlers turn events into calls on the scene state and its flags; the
// 10 ms timer does all repainting of the graph.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    SceneState& Scene() { return *scene_; }
    QPushButton* DefaultButton() const { return defaultButton_; }

    // Drawing panel.
    QFrame* pMain = nullptr;
    ImageView* iSideMenu = nullptr;
    ImageView* iViewsMenu = nullptr;
    ImageView* iGraph = nullptr;

    // Status and entry rows.
    QFrame* pStatus = nullptr;
    QLabel* laBeta = nullptr;
    QLabel* laX = nullptr;
    QLabel* laY = nullptr;
    QLabel* laZ = nullptr;
    QLabel* laReason = nullptr; // why an equation was refused, when its code does not say it
    // The rest of a note too long for the row, on a line of its own over the progress bar; hidden
    // while the note fits the row.
    QLabel* laReasonMore = nullptr;
    // Folds the options area away, and back; at the right end of the status row.
    QToolButton* bFoldOptions = nullptr;
    QProgressBar* pbRnd = nullptr;
    QLabel* laZIsEqual = nullptr;
    QLineEdit* eEq = nullptr;
    QPushButton* bDraw = nullptr;

    // Options area.
    QTabWidget* pcOptions = nullptr;
    EquationPage* tsEq = nullptr;
    VisualsPage* tsVisuals = nullptr;
    ViewsPage* tsViews = nullptr;

    QTimer* Timer1 = nullptr;

    // The graph's context menu. Saving and copying the picture have their keys in the whole
    // window, the view keys while the graph has the focus.
    QMenu* pmGraph = nullptr;
    QAction* aSavePicture = nullptr;
    QAction* aCopyPicture = nullptr;
    QAction* aResetView = nullptr;
    QAction* aFitView = nullptr;
    QAction* aKeepFitted = nullptr;
    // Ctrl+Shift+O anywhere in the window; checked while the options area is folded away.
    QAction* aFoldOptions = nullptr;
    // Asks where "Save picture..." writes, offering the suggested path; an empty answer cancels.
    // A file dialog, unless a test puts its own.
    std::function<QString(const QString& suggested)> ChoosePicturePath;

    // The shortest time between two positions of the progress bar shown while a paint runs; a
    // paint shorter than this leaves the bar as it was. 0 shows every step.
    std::chrono::milliseconds ProgressStepTime{50};

    // The refresh cycle: rotation, projection and paint as the flags ask.
    void Timer1Timer();

    // From now on the session is kept in the settings file at `path`, written soon after each
    // change and when the program quits; with `restore`, the window first takes what the file
    // holds, without it only the equation history and nothing is written before a change.
    // Returns the line shown in the status row about what could not be restored, empty when
    // everything was.
    QString KeepSession(const QString& path, bool restore);

    // Types the text into the equation field and presses Draw, as the user would: an equation
    // given on the command line.
    void DrawTypedEquation(const QString& text);

    // The options area folded away under the rows, the graph taking its room; or shown again.
    // The focus leaves the area for the equation field before the area goes.
    void SetOptionsFolded(bool folded);
    [[nodiscard]] bool OptionsFolded() const { return optionsFolded_; }

    // The status row's note as a whole, before it is shortened to the room the row has.
    [[nodiscard]] const QString& ReasonText() const { return reasonText_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Building the controls with their design values.
    void BuildDrawingPanel();
    void BuildEntryRows();
    void BuildOptions();
    void BuildTabOrder();
    void ConnectHandlers();

    void FormCreate();
    // The screen's density: the canvases of the graph and the strips at its pixel ratio, and
    // the strips drawn again when the window moves to a screen of another ratio.
    double PixelRatio() const;
    void MakeCanvases(double ratio);
    void FollowPixelRatio();
    void CreateMenus();
    // The options area at the bottom, then the rest by FormResize.
    void LayOutBands();
    void FormResize();
    void LayOutDrawingPanel();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Refresh cycle and equation entry. True when the graph was painted.
    bool RefreshGraph();
    char DecimalSeparator() const;
    void ClearStaleReadouts();
    // The status row's readouts show that nothing was read.
    void ClearReadouts();
    // The readout of a pointer resting on the graph, read again from the picture just painted.
    void RefreshHoverReadout();
    void eEqChange();
    void bDrawClick();
    void ShowRefusalReason();
    // The rewrite offered in the status row replaces the typed text; false when none is offered.
    bool TakeRewrite();
    bool IsTakeRewriteEvent(const QObject* watched, const QEvent* event) const;
    void ShowValueNote();
    void ShowDrawn(const std::string& text);
    bool WalkHistory(const QKeyEvent& key);

    // The session kept between runs.
    RememberedSession CurrentSession() const;
    void NoticeSession();
    // The whole session, or only its history.
    QString RestoreSession(const QString& path, bool whole);
    void ShowRestored(const RememberedSession& remembered, bool drawn);
    void PlaceWindow(const WindowPlacement& place);
    // The first size on the screen the window opens on, when no place was remembered.
    void FitFirstSize();

    // Mouse on the graph.
    void iGraphMouseDown(Qt::MouseButtons held, bool shift, int x, int y);
    void iGraphMouseMove(Qt::MouseButtons held, bool shift, int x, int y);
    void iGraphMouseUp(Qt::MouseButton released, int x, int y);
    void iGraphDblClick();
    void iGraphMouseLeave();
    void ShowMouseEffects(const MouseEffects& effects);
    void ShowReadout(const Readout& r);

    // Keys, wheel and context menu of the graph; the picture commands.
    void BuildGraphCommands();
    void BuildFoldCommand();
    void iGraphMouseWheel(int notches);
    void iGraphKeyDown(int key);
    void aResetViewExecute();
    void aFitViewExecute();
    void aKeepFittedExecute(bool on);
    void aSavePictureExecute();
    void aCopyPictureExecute();
    QString SuggestedPicturePath() const;
    QString AskPicturePath(const QString& suggested);

    // The icon strips.
    void BuildStripToolTips();
    void BuildStripKeys();
    void iSideMenuMouseDown(int x, int y);
    void iSideMenuChoose(int32_t item);
    void iViewsMenuChoose(int32_t item);
    void iSideMenuMouseMove(int x, int y);
    void iViewsMenuMouseDown(int x, int y);
    void iViewsMenuMouseMove(int x, int y);
    void DrawAboutPage();

    // The options area got the focus.
    void pcOptionsEnter();

    // Default button: the one that Enter presses while a field of its group has the focus.
    void SetDefaultButton(QPushButton* button);
    void ClearDefaultButton(QPushButton* button);
    QPushButton* DefaultButtonFor(const QWidget* field) const;
    bool TakesKeysAt(const QObject* watched) const;
    void FollowInactiveFocus(QWidget* target);
    void FocusChanged(QWidget* old, QWidget* now);

    void SetCaption(QLabel* label, const QString& text);
    // The status row's note: shown as far as the row holds it, whole in its tooltip.
    void ShowReason(const QString& text);
    void FitReason();
    void ShowProgress(int position);

    std::unique_ptr<SceneState> scene_;
    std::unique_ptr<QtPictureSource> pictures_;
    std::unique_ptr<QtCanvas> graphCanvas_;
    std::unique_ptr<QtCanvas> sideCanvas_;
    std::unique_ptr<QtCanvas> viewsCanvas_;
    QPushButton* defaultButton_ = nullptr;
    // Where the last picture was saved in this run; the next one is offered there.
    QString pictureFolder_;
    bool centred_ = false;
    // The labels show the surface point under the pointer resting on the graph.
    bool hoverShown_ = false;
    bool optionsFolded_ = false;
    EquationHistory history_;
    std::string drawnEquation_;                 // the text of the last Draw that was accepted
    std::optional<std::string> offeredRewrite_; // of the refused text in the field
    QString reasonText_; // the status row's note before it was fitted to the row
    std::unique_ptr<SessionKeeper> session_;
    // Asked for by the window benchmark alone; none in a normal run.
    std::unique_ptr<FrameLog> frameLog_;
};
