#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <memory>

class ImageView;
class MaskEdit;
class SpinButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
struct SceneState;
struct MouseEffects;
struct Readout;
class QtCanvas;
class QtPictureSource;

// The program's one window. Its controls are public, as on a form designer's form: the handlers
// and the tests reach them by name. The handlers turn events into calls on the scene state and
// its flags; the 10 ms timer does all repainting of the graph.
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
    QProgressBar* pbRnd = nullptr;
    QLabel* laZIsEqual = nullptr;
    QLineEdit* eEq = nullptr;
    QPushButton* bDraw = nullptr;

    // Options area.
    QTabWidget* pcOptions = nullptr;
    QWidget* tsEq = nullptr;
    QWidget* tsVisuals = nullptr;
    QWidget* tsViews = nullptr;

    // Equation page.
    QLabel* laSupOp = nullptr;
    QPlainTextEdit* mSupOp = nullptr;
    QLabel* laSupCon = nullptr;
    QPlainTextEdit* mSupCon = nullptr;
    QLabel* laSupFun = nullptr;
    QPlainTextEdit* mSupFun = nullptr;
    QLabel* laTime1 = nullptr;
    QLabel* laTime2 = nullptr;
    QLabel* laResult = nullptr;
    QPushButton* bIntegrate = nullptr;

    // Visuals page.
    QRadioButton* rbRender = nullptr;
    QRadioButton* rbWireframe = nullptr;
    QGroupBox* gbRender = nullptr;
    QGroupBox* gbWireframe = nullptr;
    QPushButton* bVisualsUpdate = nullptr;
    QCheckBox* cbrrColDifVal = nullptr;
    QCheckBox* cbrrShwPosVal = nullptr;
    QCheckBox* cbrrShwNegVal = nullptr;
    QCheckBox* cbrrShwDefSet = nullptr;
    QCheckBox* cbrrSmthBnds = nullptr;
    QCheckBox* cbBasAllVis = nullptr;
    QCheckBox* cbShwPrg = nullptr;
    QLabel* larrBaseSize = nullptr;
    MaskEdit* merrBaseSize = nullptr;
    SpinButton* sbrrBaseSize = nullptr;
    QLabel* laGridDens1 = nullptr;
    MaskEdit* merrGrdDns = nullptr;
    SpinButton* sbrrGrdDns = nullptr;
    QCheckBox* cbwfColDifVal = nullptr;
    QCheckBox* cbwfShwPosVal = nullptr;
    QCheckBox* cbwfShwNegVal = nullptr;
    QCheckBox* cbwfShwDefSet = nullptr;
    QCheckBox* cbwfShwRngBox = nullptr;
    QLabel* lawfBaseSize = nullptr;
    MaskEdit* mewfBaseSize = nullptr;
    SpinButton* sbwfBaseSize = nullptr;
    QLabel* laGridDens2 = nullptr;
    MaskEdit* mewfGrdDns = nullptr;
    SpinButton* sbwfGrdDns = nullptr;

    // Views page.
    QGroupBox* gbDefSet = nullptr;
    QLabel* laCenter = nullptr;
    QLabel* Label01 = nullptr;
    QLabel* Label02 = nullptr;
    QLabel* Label03 = nullptr;
    QLineEdit* eCntX = nullptr;
    QLineEdit* eCntY = nullptr;
    QLineEdit* eCntZ = nullptr;
    QLabel* laRadius = nullptr;
    QLabel* Label04 = nullptr;
    QLabel* Label05 = nullptr;
    QLabel* Label06 = nullptr;
    QLineEdit* eRadX = nullptr;
    QLineEdit* eRadY = nullptr;
    QLineEdit* eRadZ = nullptr;
    QLabel* laDefSetEq = nullptr;
    QLineEdit* eDefSetEq = nullptr;
    QPushButton* bViewsUpdate = nullptr;

    QTimer* Timer1 = nullptr;

    // The shortest time between two positions of the progress bar shown while a paint runs; a
    // paint shorter than this leaves the bar as it was. 0 shows every step.
    std::chrono::milliseconds ProgressStepTime{50};

    // The refresh cycle: rotation, projection and paint as the flags ask.
    void Timer1Timer();

    // Types the text into the equation field and presses Draw, as the user would: an equation
    // given on the command line.
    void DrawTypedEquation(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Building the controls with their design values.
    void BuildDrawingPanel();
    void BuildEntryRows();
    void BuildOptions();
    void BuildEquationPage();
    void BuildVisualsPage();
    void BuildRenderGroup();
    void BuildWireframeGroup();
    void BuildViewsPage();
    void BuildTabOrder();
    void ConnectHandlers();
    void ConnectVisualsHandlers();
    void ConnectViewsHandlers();

    void FormCreate();
    void CreateMenus();
    void FormResize();
    void LayOutDrawingPanel();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Refresh cycle and equation entry.
    void RefreshGraph();
    char DecimalSeparator() const;
    void ClearStaleReadouts();
    void eEqChange();
    void bDrawClick();
    void ShowRefusalReason();
    void ShowValueNote();

    // Mouse on the graph.
    void iGraphMouseDown(Qt::MouseButtons held, bool shift, int x, int y);
    void iGraphMouseMove(Qt::MouseButtons held, bool shift, int x, int y);
    void iGraphMouseUp(Qt::MouseButton released, int x, int y);
    void iGraphDblClick();
    void ShowMouseEffects(const MouseEffects& effects);
    void ShowReadout(const Readout& r);

    // The icon strips.
    void iSideMenuMouseDown(int x, int y);
    void iSideMenuMouseMove(int x, int y);
    void iViewsMenuMouseDown(int x, int y);
    void iViewsMenuMouseMove(int x, int y);
    void DrawAboutPage();

    // Visuals page.
    void KeepOneOfPair(QCheckBox* clicked, QCheckBox* other);
    void cbShwPrgClick();
    void rbRenderClick();
    void rbWireframeClick();
    void MoveAccelerators(bool toRender);
    std::array<MaskEdit*, 4> DigitFields() const;
    int AppliedValue(const MaskEdit* field);
    void EndDigitEdit(MaskEdit* field);
    void StepField(MaskEdit* field, int step, int low, int high);
    void bVisualsUpdateClick();

    // Views page.
    void pcOptionsEnter();
    void bViewsUpdateClick();
    void bIntegrateClick();

    // Default button: the one that Enter presses while a field of its group has the focus.
    void SetDefaultButton(QPushButton* button);
    void ClearDefaultButton(QPushButton* button);
    QPushButton* DefaultButtonFor(const QWidget* field) const;
    void FocusChanged(QWidget* old, QWidget* now);

    void ShowCenter(bool x, bool y, bool z);
    void ShowRadius();
    void SetCaption(QLabel* label, const QString& text);
    void ShowProgress(int position);

    std::unique_ptr<SceneState> scene_;
    std::unique_ptr<QtPictureSource> pictures_;
    std::unique_ptr<QtCanvas> graphCanvas_;
    std::unique_ptr<QtCanvas> sideCanvas_;
    std::unique_ptr<QtCanvas> viewsCanvas_;
    QPushButton* defaultButton_ = nullptr;
    bool centred_ = false;
};
