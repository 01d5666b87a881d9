#pragma once

#include <QList>
#include <QWidget>
#include <vector>

class MaskEdit;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SpinButton;
struct DisplayOptions;
struct SceneState;

// The Visuals page of the options area: the display options, base sizes and grid densities of
// both drawing modes. Its Update hands the whole page to the scene; the progress box applies at
// once. Each control of a display option is named after the option's row in the option table.
class VisualsPage : public QWidget {
    Q_OBJECT
public:
    // Builds the page as the next page of `options`, showing the options the scene starts with.
    VisualsPage(SceneState& scene, QTabWidget* options);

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

    // The controls that take the focus, in the order of the Tab key.
    [[nodiscard]] QList<QWidget*> TabChain() const;
    // Update for the four digit fields, nothing for any other control.
    [[nodiscard]] QPushButton* DefaultButtonFor(const QWidget* field) const;
    // The digit fields of the number options, as the option table lists them.
    [[nodiscard]] std::vector<MaskEdit*> DigitFields() const;

    // Alt with the letter of "&Gridlines density:" or "&Base size:" takes the focus to the
    // render group's field, whichever group the radio buttons chose.
    void TakeLabelAccelerator(int key);

    // The check boxes, or the digit fields, show the options in force, so that the next Update
    // keeps them; typing not yet applied is dropped.
    void ShowBoxesInForce();
    void ShowFieldsInForce();

signals:
    // Update was pressed and the scene has taken the page.
    void applied();

private:
    void BuildGroups();
    void BuildRenderGroup();
    void BuildWireframeGroup();
    void ConnectHandlers();
    void ConnectOptionBoxes();
    void ConnectArrows(SpinButton* arrows, MaskEdit* field);

    void KeepOneOfPair(QCheckBox* clicked, QCheckBox* other);
    void cbShwPrgClick();
    void rbRenderClick();
    void rbWireframeClick();
    void MoveAccelerators(bool toRender);
    int AppliedValue(const MaskEdit* field);
    void EndDigitEdit(MaskEdit* field);
    void StepField(MaskEdit* field, int step, int low, int high);
    DisplayOptions VisualsOnPage();
    void bVisualsUpdateClick();

    SceneState& scene_;
};
