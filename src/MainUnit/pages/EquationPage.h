#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct SceneState;

// The Equation page of the options area: the operations, constants and functions that an
// equation may use, as read-only lists, the strict-mathematics box, which applies at once, and a
// hidden button that integrates the drawn surface over the definition set and shows the result.
class EquationPage : public QWidget {
    Q_OBJECT
public:
    // Builds the page as the next page of `options`.
    EquationPage(SceneState& scene, QTabWidget* options);

    QLabel* laSupOp = nullptr;
    QPlainTextEdit* mSupOp = nullptr;
    QLabel* laSupCon = nullptr;
    QPlainTextEdit* mSupCon = nullptr;
    QLabel* laSupFun = nullptr;
    QPlainTextEdit* mSupFun = nullptr;
    QCheckBox* cbStrict = nullptr;
    QLabel* laTime1 = nullptr;
    QLabel* laTime2 = nullptr;
    QLabel* laResult = nullptr;
    QPushButton* bIntegrate = nullptr;

    // The controls that take the focus, in the order of the Tab key.
    [[nodiscard]] QList<QWidget*> TabChain() const;

    // The box shows the rules in force, as after a session was restored.
    void ShowRulesInForce();

private:
    void bIntegrateClick();
    void cbStrictClick(bool checked);

    SceneState& scene_;
};
