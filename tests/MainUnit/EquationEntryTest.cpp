// Typing the equation, Draw, the caption's three states, and the hidden integration button.

#include "model/EquationEntry.h"

#include "MainUnit/FaultMark.h"
#include "MainUnit/pages/EquationPage.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "expr/TEq.h"
#include "support/RefusedTexts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// The equation engine's own verdict on a text, to compare the window's display with.
TEq judged(const QString& text) {
    TEq eq = surfaceEquation();
    eq.SetText(text.toStdString());
    return eq;
}

// The first and the last pixel column of the field that show the fault's background; -1 for none.
std::pair<int, int> markedColumns(QLineEdit* field) {
    const QImage image = field->grab().toImage();
    std::pair<int, int> span{-1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == FaultMarkColour) {
                span.first = span.first < 0 ? x : std::min(span.first, x);
                span.second = std::max(span.second, x);
            }
    return span;
}

// Where the cursor stands, in pixels of the field, when it is put before the character at index.
int cursorX(QLineEdit* field, int index) {
    const int kept = field->cursorPosition();
    field->setCursorPosition(index);
    const int x = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field->setCursorPosition(kept);
    return x;
}

// "x+x+...+x" of at least `length` characters: an equation wherever it is cut after an "x".
QString sumOfX(int length) {
    QString text = QStringLiteral("x");
    while (text.size() < length)
        text += QStringLiteral("+x");
    return text;
}

int silverPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(192, 192, 192);
    return count;
}

} // namespace

class EquationEntryTest : public QObject {
    Q_OBJECT
private slots:
    void everyKeystrokeIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("product") << "x*y" << true << "";
        QTest::newRow("function of both") << "sin(x)*cos(y)" << true << "";
        QTest::newRow("dangling operator")
            << "x*" << false << "syntax error at column 2: '*' has no operand after it";
        QTest::newRow("open parenthesis")
            << "(x+y" << false << "syntax error at column 1: '(' is never closed";
        QTest::newRow("two operators, spaced")
            << "x + * y" << false
            << "syntax error at column 5: '*' follows '+' with no operand between them";
        QTest::newRow("literal beyond range")
            << "x*1e5000" << false
            << "number out of range at column 3: the largest number is about 1.19e4932";
    }
    void everyKeystrokeIsChecked() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        Window w;
        typeEquation(w, typed);
        const TEq expected = judged(typed);
        QCOMPARE(w->laBeta->text(), QString::number(expected.ErrCode));
        QCOMPARE(expected.ErrCode == 0, accepted);
        const QColor colour = w->eEq->palette().color(QPalette::Text);
        QCOMPARE(colour, accepted ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(w->ReasonText(), reason);
        // Checking alone neither samples nor renames the window.
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
    }

    // The character at fault gets a background of its own, wherever the field has scrolled to;
    // it moves with the fault and goes when the text is mended.
    void theFaultIsMarkedInTheField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::newRow("second operator") << "x + * y" << 4;
        QTest::newRow("unknown name after a literal") << "2.5*q" << 4;
        QTest::newRow("scrolled out of sight to the left")
            << QString("x*y+").repeated(60) + "sin()" << 243;
    }
    void theFaultIsMarkedInTheField() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        Window w;
        typeEquation(w, typed);
        const auto [first, last] = markedColumns(w->eEq);
        QVERIFY2(first >= 0, "nothing is marked");
        // Within the character's own cell: from the cursor before it to the cursor after it.
        QVERIFY(first >= cursorX(w->eEq, index) - 1);
        QVERIFY(last <= cursorX(w->eEq, index + 1) + 1);
        typeEquation(w, "x*y");
        QCOMPARE(markedColumns(w->eEq).first, -1);
    }

    void drawShowsThePreparedEquationAndTheSurface() {
        Window w;
        w.tick();
        QCOMPARE(silverPixels(w.graph()), 0);
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->windowTitle(), "ORVEX v0.77b, z=" + QString::fromStdString(judged("x*y").Text));
        const SceneState& s = w.scene();
        QVERIFY(s.NeedRedraw);
        // The corner (-1, -1) of both grids holds 1 now.
        QVERIFY(s.Samples[0][0][0].Defined);
        QCOMPARE(double(s.Samples[0][0][0].P.z), 1.0);
        QCOMPARE(double(s.Samples[1][0][0].P.z), 1.0);
        w.tick();
        QVERIFY(!s.NeedRedraw);
        QVERIFY(silverPixels(w.graph()) > 1000);
    }

    // An accepted equation that has no value at any sampled point draws an empty graph: the status
    // row says why, next to the code 0. The next edit gives the row back to the typed text.
    void anEquationWithoutValuesIsNamed_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("division by zero") << "1/0";
        QTest::newRow("logarithm of a negative number") << "ln(-x*x-1)";
    }
    void anEquationWithoutValuesIsNamed() {
        QFETCH(QString, typed);
        const QString note("no point of the definition set has a value");
        Window w;
        typeEquation(w, typed);
        QCOMPARE(w->ReasonText(), QString());
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->ReasonText(), note);
        QCOMPARE(w->laBeta->text(), QString("0"));
        w.tick();
        QCOMPARE(w->ReasonText(), note);
        typeEquation(w, "1e5000");
        const QString outOfRange(
            "number out of range at column 1: the largest number is about 1.19e4932");
        QCOMPARE(w->ReasonText(), outOfRange);
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->ReasonText(), outOfRange);
        typeEquation(w, typed);
        QCOMPARE(w->ReasonText(), QString());
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->ReasonText(), note);
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->ReasonText(), QString());
    }

    // After a Draw the caption keeps its equation through edits and refused Draws, until the
    // field is emptied.
    // A text longer than an equation may be, from the command line or pasted, is refused whole
    // with a line that says so; the caption and the grids stay those of the last equation drawn.
    // Cut to fit, each of these texts would still be an equation.
    void aTextTooLongIsRefusedNotCut() {
        Window w;
        typeEquation(w, "x*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        const QString caption = w->windowTitle();
        const std::string held = w.scene().Eq.Text;
        const QString refusal = "equation longer than 32767 characters, refused";
        const QString longText = sumOfX(120001);
        w->DrawTypedEquation(longText);
        QCOMPARE(w->ReasonText(), refusal);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w.scene().Eq.Text, held);

        QApplication::clipboard()->setText(sumOfX(1 << 20));
        w->eEq->setFocus();
        w->eEq->selectAll();
        w->eEq->paste();
        QVERIFY(w->eEq->text().size() > int(MaxEquationLength));
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->ReasonText(), refusal);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w.scene().Eq.Text, held);

        // The longest text that fits is drawn.
        w->DrawTypedEquation(longText.left(int(MaxEquationLength)));
        QCOMPARE(w->ReasonText(), QString());
        QVERIFY(w->windowTitle() != caption);
    }

    void theCaptionFollowsItsThreeStates() {
        Window w;
        typeEquation(w, "x+y");
        w->bDraw->click();
        const QString drawn = w->windowTitle();
        QVERIFY(drawn.startsWith("ORVEX v0.77b, z="));
        const TSample before = w.scene().Samples[0][3][4];

        typeEquation(w, "x*");
        QCOMPARE(w->laBeta->text(), QString::number(judged("x*").ErrCode));
        w->bDraw->click();
        QCOMPARE(w->windowTitle(), drawn);
        QCOMPARE(double(w.scene().Samples[0][3][4].P.z), double(before.P.z));

        typeEquation(w, "x-y");
        QCOMPARE(w->windowTitle(), drawn);

        w->eEq->selectAll();
        QTest::keyClick(w->eEq, Qt::Key_Backspace);
        QCOMPARE(w->laBeta->text(), QString("-1"));
        QCOMPARE(w->eEq->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
    }

    // Every refused text of the table: the status row names the fault, its column and, where
    // one is accepted, the rewrite; F2 takes the rewrite and the field's undo gives the typed
    // text back.
    void theStatusRowOffersTheRewrite_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < refusedTexts().size(); ++i)
            QTest::newRow(refusedTexts()[i].name) << static_cast<int>(i);
    }
    void theStatusRowOffersTheRewrite() {
        QFETCH(int, row);
        const RefusedText& refused = refusedTexts()[static_cast<std::size_t>(row)];
        const QString typed = QString::fromStdString(refused.typed);
        const QString suggestion = QString::fromStdString(refused.suggestion);
        Window w;
        // Qt Test types ASCII only; other characters come as a paste would.
        if (std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 128; }))
            typeEquation(w, typed);
        else
            w->eEq->setText(typed);
        const QString reason = w->ReasonText();
        QVERIFY2(reason.contains(QString::fromStdString(refused.words)), qPrintable(reason));
        if (refused.column > 0)
            QVERIFY(reason.contains(QStringLiteral("at column %1").arg(refused.column)));
        QTest::keyClick(w->eEq, Qt::Key_F2);
        if (suggestion.isEmpty()) {
            QVERIFY(!reason.contains(QStringLiteral("did you mean")));
            QCOMPARE(w->eEq->text(), typed);
            return;
        }
        QVERIFY(reason.endsWith("; did you mean: " + suggestion + " (F2 takes it)"));
        QCOMPARE(w->eEq->text(), suggestion);
        QCOMPARE(w->laBeta->text(), QString("0"));
        QCOMPARE(w->ReasonText(), QString());
        QTest::keyClick(w->eEq, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->eEq->text(), typed);
    }

    // A click on the row takes the rewrite too, but only while one is offered.
    void aClickOnTheStatusRowTakesTheRewrite() {
        Window w;
        typeEquation(w, "x**2");
        const QPoint row = w->laReason->mapTo(w.form.get(), w->laReason->rect().center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, row);
        QCOMPARE(w->eEq->text(), QString("x^2"));
        typeEquation(w, "x+*y");
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, row);
        QCOMPARE(w->eEq->text(), QString("x+*y"));
    }

    // The strict box applies at once: the drawn surface is sampled anew under its rules and
    // painted at the next tick, and unticking it brings the language's own values back.
    void theStrictBoxResamplesTheDrawnSurface() {
        Window w;
        QCheckBox* box = w->tsEq->cbStrict;
        QVERIFY(!box->isChecked());
        QVERIFY(!box->toolTip().isEmpty());
        typeEquation(w, "sqrt(x)");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        w.tick();
        const SceneState& s = w.scene();
        // Grid point (0, 0) is the corner (-1, -1): a negative root, 0 by the language's rules.
        QVERIFY(s.Samples[0][0][0].Defined);
        box->click();
        QVERIFY(s.Eq.Rules == MathRules::Strict);
        QVERIFY(!s.Samples[0][0][0].Defined);
        QVERIFY(s.Samples[0][30][0].Defined);
        QVERIFY(s.NeedRedraw);
        w.tick();
        QVERIFY(!s.NeedRedraw);
        box->click();
        QVERIFY(s.Eq.Rules == MathRules::Standard);
        QVERIFY(s.Samples[0][0][0].Defined);
    }

    // A constant over the default set with a render density of 30: 31 x 31 points of weight
    // (2/30)^2.
    void theHiddenButtonSumsTheRenderGrid() {
        Window w;
        typeEquation(w, "1");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        w->tsEq->bIntegrate->click();
        const QString sep = w->locale().decimalPoint();
        QCOMPARE(w->tsEq->laResult->text(), "4" + sep + "271");
    }
};

REGISTER_WINDOW_TEST(EquationEntryTest);
#include "EquationEntryTest.moc"
