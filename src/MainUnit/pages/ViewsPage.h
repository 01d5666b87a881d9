#pragma once

#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct SceneState;

// The Views page of the options area: the definition set, a center and a radius per axis. Its
// Update hands the typed numbers to the scene; between updates the fields show what the scene
// holds whenever the window asks.
class ViewsPage : public QWidget {
    Q_OBJECT
public:
    // Builds the page as the next page of `options`.
    ViewsPage(SceneState& scene, QTabWidget* options);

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
    // Fits the z center and radius to the values the surface took.
    QPushButton* bFitZ = nullptr;

    // The controls that take the focus, in the order of the Tab key.
    [[nodiscard]] QList<QWidget*> TabChain() const;
    // Update for the six number fields, nothing for any other control.
    [[nodiscard]] QPushButton* DefaultButtonFor(const QWidget* field) const;

    // The fields show the values in force: the center's coordinates that are asked for, the
    // whole radius, or all of them. Typing not yet applied is dropped.
    void ShowCenter(bool x, bool y, bool z);
    void ShowRadius();
    void ShowInForce();

signals:
    // Update was pressed and the scene has taken what it could.
    void applied();

private:
    void BuildFields();
    void bViewsUpdateClick();
    void bFitZClick();

    SceneState& scene_;
};
