// The Views page: reading the definition set with either decimal mark, refusing what is not a
// number and a zero radius, Enter in its fields, and the refresh when the options get focus.

#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Types centres and radii into the six fields, applies them by Update or Enter, and compares both
// the scene and the text shown afterwards. Values travel two ways: a press of Update carries the
// fields into the scene and writes the accepted values back, while choosing the page or moving the
// focus into the options fills the fields from the scene. Typing that has not been applied is lost
// on such a refill, so the order of focus, typing and Update matters in these tests.
void openViews(const Window& w) {
    w->pcOptions->setCurrentWidget(w->tsViews);
}

// Focus comes first, because entering the options refills the fields and would wipe text set
// earlier. Deleting the old text separately lets an empty string be typed too: keyClicks then
// sends nothing and the field stays empty.
void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The order is shared with the arrays in fieldOf and valueOf, which are indexed without a check; a
// field added or moved here must be moved in both.
enum FieldIndex { CntX, CntY, CntZ, RadX, RadY, RadZ };

QLineEdit* fieldOf(const Window& w, int index) {
    QLineEdit* fields[] = {w->tsViews->eCntX, w->tsViews->eCntY, w->tsViews->eCntZ,
                           w->tsViews->eRadX, w->tsViews->eRadY, w->tsViews->eRadZ};
    return fields[index];
}

Extended valueOf(const SceneState& s, int index) {
    const Extended values[] = {s.Center.x, s.Center.y, s.Center.z,
                               s.Radius.x, s.Radius.y, s.Radius.z};
    return values[index];
}

} // namespace

class ViewsPageTest : public QObject {
    Q_OBJECT
private slots:
    // The tab bar takes no focus: choosing the page by its tab or by Alt+W, the focus still in
    // the equation field, shows the values in force all the same.
    void theFieldsShowTheValuesWhenThePageIsChosen_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("tab") << false;
        QTest::newRow("alt+w") << true;
    }
    void theFieldsShowTheValuesWhenThePageIsChosen() {
        QFETCH(bool, byKey);
        Window w;
        // Written straight into the scene, so a 2 in the field can come only from a refill when
        // the page is chosen. The focus check further down rules out the refill on focus as its
        // cause.
        w.scene().Center.x = 2;
        if (byKey)
            QTest::keyClick(w->eEq, Qt::Key_W, Qt::AltModifier);
        else
            QTest::mouseClick(w->pcOptions->tabBar(), Qt::LeftButton, {},
                              w->pcOptions->tabBar()->tabRect(2).center());
        QCOMPARE(w->pcOptions->currentWidget(), w->tsViews);
        QCOMPARE(QApplication::focusWidget(), w->eEq);
        QCOMPARE(w->tsViews->eCntX->text(), QString("2"));
        for (int k = CntY; k <= RadZ; ++k)
            QVERIFY2(fieldOf(w, k)->text() != "-", qPrintable(QString::number(k)));
    }

    // Moving the definition set where the surface has no value, and back, shows and clears the
    // note of the status row.
    void theNoteFollowsTheDefinitionSet() {
        const QString note("no point of the definition set has a value");
        Window w;
        typeEquation(w, "ln(x)");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->laReason->text(), QString());
        openViews(w);
        // With the radius still 1, x runs from -6 to -4, where ln has no value; a centre of 5
        // gives 4 to 6, where it has one everywhere. Draw is not pressed in between, so Update
        // itself must renew the note.
        typeInto(w->tsViews->eCntX, "-5");
        w->tsViews->bViewsUpdate->click();
        QCOMPARE(w->laReason->text(), note);
        typeInto(w->tsViews->eCntX, "5");
        w->tsViews->bViewsUpdate->click();
        QCOMPARE(w->laReason->text(), QString());
    }

    // Fit z sets the z range to the values drawn and shows it; without a value anywhere it leaves
    // the range and the fields alone.
    void fitZTakesTheRangeOfTheSurface() {
        Window w;
        typeEquation(w, "3*x+y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        openViews(w);
        // Over x and y from -1 to 1, 3*x+y runs from -4 to 4, hence centre 0 and radius 4.
        w->tsViews->bFitZ->click();
        QCOMPARE(double(w.scene().Center.z), 0.0);
        QCOMPARE(double(w.scene().Radius.z), 4.0);
        QCOMPARE(w->tsViews->eRadZ->text(), QString("4"));
        QCOMPARE(w->tsViews->eRadX->text(), QString("1"));
        QVERIFY(w.scene().NeedRedraw);

        typeEquation(w, "ln(-1-x^2)");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        openViews(w);
        // The argument of ln is at most -1, so there is no value to fit. The unapplied 7 tells a
        // field left alone from one refilled with the 4 in force.
        typeInto(w->tsViews->eRadZ, "7");
        w->tsViews->bFitZ->click();
        QCOMPARE(double(w.scene().Radius.z), 4.0);
        QCOMPARE(w->tsViews->eRadZ->text(), QString("7"));
    }

    void updateReadsEachField_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("point") << int(RadX) << "0.5" << 0.5 << "0.5";
        QTest::newRow("comma") << int(RadX) << "0,5" << 0.5 << "0.5";
        QTest::newRow("leading mark") << int(CntZ) << ",25" << 0.25 << "0.25";
        QTest::newRow("exponent") << int(CntX) << "-1.5E-3" << -0.0015 << "-0.0015";
        // The rounding is for display: the scene keeps 1234.5.
        QTest::newRow("rounded for the field") << int(CntY) << "1234.5" << 1234.5 << "1235";
        QTest::newRow("negative radius") << int(RadY) << "-2" << -2.0 << "-2";
        QTest::newRow("letters") << int(CntY) << "abc" << 0.0 << "0";
        // The whole text is refused, not read up to the letter as 2. A refused field shows the
        // value in force again, 1 for a radius and 0 for a centre.
        QTest::newRow("letter after digits") << int(RadZ) << "2x" << 1.0 << "1";
        QTest::newRow("two points") << int(CntX) << "1.5.2" << 0.0 << "0";
        QTest::newRow("point and comma") << int(CntX) << "1,5.2" << 0.0 << "0";
        QTest::newRow("empty") << int(CntZ) << "" << 0.0 << "0";
        // Words such as inf and nan, and hexadecimal, are numbers to the C library's strtod, but
        // must be refused here.
        QTest::newRow("infinity") << int(RadY) << "inf" << 1.0 << "1";
        QTest::newRow("not a number") << int(RadX) << "nan" << 1.0 << "1";
        QTest::newRow("hexadecimal") << int(CntX) << "0x10" << 0.0 << "0";
        QTest::newRow("beyond the range") << int(CntZ) << "1e5000" << 0.0 << "0";
        QTest::newRow("zero radius") << int(RadZ) << "0" << 1.0 << "1";
        QTest::newRow("negative zero radius") << int(RadX) << "-0,0" << 1.0 << "1";
    }
    void updateReadsEachField() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        Window w;
        openViews(w);
        typeInto(fieldOf(w, field), typed);
        w->tsViews->bViewsUpdate->click();
        const SceneState& s = w.scene();
        QCOMPARE(double(valueOf(s, field)), value);
        QCOMPARE(fieldOf(w, field)->text(), shown);
        QVERIFY(s.Radius.x != 0 && s.Radius.y != 0 && s.Radius.z != 0);
        // A radius of 0.5 gives a scale equal to HalfSize, and 1 gives half of it. The radius is a
        // divisor, which is why zero is refused above.
        QCOMPARE(double(s.Scale.x), double(s.HalfSize.x / (s.Radius.x * 2)));
        QCOMPARE(double(s.RestRadius.x), double(s.Radius.x));
        QVERIFY(s.NeedRedraw);
    }

    void anUnreadableFieldDoesNotStopTheOthers() {
        Window w;
        openViews(w);
        typeInto(w->tsViews->eCntX, "0.25");
        typeInto(w->tsViews->eCntY, "zz");
        typeInto(w->tsViews->eCntZ, "-0,5");
        typeInto(w->tsViews->eRadX, "3");
        w->tsViews->bViewsUpdate->click();
        const SceneState& s = w.scene();
        QCOMPARE(double(s.Center.x), 0.25);
        QCOMPARE(double(s.Center.y), 0.0);
        QCOMPARE(double(s.Center.z), -0.5);
        QCOMPARE(double(s.Radius.x), 3.0);
        QCOMPARE(w->tsViews->eCntY->text(), QString("0"));
        QCOMPARE(w->tsViews->eCntZ->text(), QString("-0.5"));
    }

    // Enter presses the Update of the page whose field has the focus, and Draw in the
    // equation field.
    void enterPressesTheButtonOfTheFocusedField() {
        Window w;
        openViews(w);
        typeInto(w->tsViews->eRadZ, "2");
        QCOMPARE(w->DefaultButton(), w->tsViews->bViewsUpdate);
        QTest::keyClick(w->tsViews->eRadZ, Qt::Key_Return);
        QCOMPARE(double(w.scene().Radius.z), 2.0);

        // This 4 is typed but not applied. Enter in the equation field presses Draw, which must
        // leave it so: the radius stays 2.
        typeInto(w->tsViews->eRadZ, "4");
        typeEquation(w, "x");
        QCOMPARE(w->DefaultButton(), w->bDraw);
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QVERIFY(w->windowTitle().startsWith("ORVEX v0.77b, z="));
        QCOMPARE(double(w.scene().Radius.z), 2.0);

        w->bDraw->setFocus();
        QCOMPARE(w->DefaultButton(), nullptr);
    }

    // Coming into the options area shows what is in force and drops typing not yet applied.
    void focusIntoTheOptionsRefreshesTheFields() {
        Window w;
        openViews(w);
        typeInto(w->tsViews->eCntX, "7");
        w->pcOptions->setCurrentWidget(w->tsVisuals);
        w->tsVisuals->merrGrdDns->setFocus();
        // From position 0 the typed 4 replaces the first digit, turning 30 into 40.
        w->tsVisuals->merrGrdDns->setCursorPosition(0);
        QTest::keyClicks(w->tsVisuals->merrGrdDns, "4");
        QCOMPARE(w->tsVisuals->merrGrdDns->maskedText(), QString("40"));
        w->eEq->setFocus();
        w->tsVisuals->merrGrdDns->setFocus();
        // 40 is a complete number but was not applied, so coming back into the options replaces it
        // with the scene's 30. The fields of the Views page, which is not the current one, are
        // refilled as well.
        QCOMPARE(w->tsVisuals->merrGrdDns->maskedText(), QString("30"));
        QCOMPARE(w->tsViews->eCntX->text(), QString("0"));
        QCOMPARE(w->tsViews->eRadY->text(), QString("1"));
        QCOMPARE(w.scene().Options.rr.GrdDns, 30);
    }
};

REGISTER_WINDOW_TEST(ViewsPageTest);
#include "ViewsPageTest.moc"
