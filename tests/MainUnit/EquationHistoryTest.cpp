// Up and Down in the equation field: the equations drawn lately, newest first, and back to the
// text being typed.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "expr/TEq.h"

#include <QLabel>

namespace {

void drawEquation(const Window& w, const QString& text) {
    typeEquation(w, text);
    QTest::keyClick(w->eEq, Qt::Key_Return);
}

void press(const Window& w, Qt::Key key) {
    QTest::keyClick(w->eEq, key);
}

} // namespace

class EquationHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void upAndDownWalkThroughTheDrawnEquations() {
        Window w;
        drawEquation(w, "x");
        drawEquation(w, "x*"); // refused: not drawn, not kept
        drawEquation(w, "y");
        drawEquation(w, "y"); // the same again: kept once
        drawEquation(w, "x*y");
        typeEquation(w, "sin(");
        const struct {
            Qt::Key key;
            const char* shown;
        } steps[] = {{Qt::Key_Up, "x*y"},    {Qt::Key_Up, "y"},     {Qt::Key_Up, "x"},
                     {Qt::Key_Up, "x"},      {Qt::Key_Down, "y"},   {Qt::Key_Down, "x*y"},
                     {Qt::Key_Down, "sin("}, {Qt::Key_Down, "sin("}};
        for (const auto& step : steps) {
            press(w, step.key);
            QCOMPARE(w->eEq->text(), QString(step.shown));
        }
        // Each text shown is checked as typing is: the unfinished one is refused again.
        QCOMPARE(w->laBeta->text(), QString("-2"));
        press(w, Qt::Key_Up);
        QCOMPARE(w->laBeta->text(), QString("0"));
        // A recalled entry is drawn with Draw, like a typed one.
        QTest::keyClick(w->eEq, Qt::Key_Return);
        TEq expected = surfaceEquation();
        expected.SetText("x*y");
        QCOMPARE(w->windowTitle(), "ORVEX v0.77b, z=" + QString::fromStdString(expected.Text));
    }

    void keysWithModifiersAreNotTheWalk() {
        Window w;
        drawEquation(w, "x");
        typeEquation(w, "y+");
        QTest::keyClick(w->eEq, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(w->eEq, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(w->eEq->text(), QString("y+"));
    }

    void fiftyAreKept() {
        Window w;
        for (int i = 0; i < 55; ++i)
            drawEquation(w, QStringLiteral("x+%1").arg(i));
        typeEquation(w, "");
        for (int i = 0; i < 60; ++i)
            press(w, Qt::Key_Up);
        QCOMPARE(w->eEq->text(), QString("x+5"));
    }
};

REGISTER_WINDOW_TEST(EquationHistoryTest);
#include "EquationHistoryTest.moc"
