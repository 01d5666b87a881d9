// The Visuals page: the check-box pairs, the digit fields and their arrows, Update and its two
// change marks, progress, and the page's accelerators.

#include "MainUnit/widgets/MaskEdit.h"
#include "MainUnit/widgets/SpinButton.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/DisplayOptionTable.h"
#include "support/OptionValues.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Works the page's boxes, digit fields, arrows and accelerators with mouse and key events, and
// checks when an edit reaches SceneState. Most edits stay in their control until Update or Enter,
// while the progress box and the options of the graph's context menu apply at once. Half-typed
// numbers are put back to the applied value before anything acts on them. The table of display
// options drives one test over its rows, finding each control by name, so a row and its widget
// must carry the same name.
void openVisuals(const Window& w) {
    w->pcOptions->setCurrentWidget(w->tsVisuals);
}

void clickArrow(QToolButton* arrow) {
    QTest::mouseClick(arrow, Qt::LeftButton);
}

// The order is shared with the arrays in fieldOf and arrowsOf, so that one index names a digit
// field and its own pair of arrows; neither array checks the index.
enum Field { RenderBase, WireBase, RenderDensity, WireDensity };

MaskEdit* fieldOf(const Window& w, int field) {
    MaskEdit* fields[] = {w->tsVisuals->merrBaseSize, w->tsVisuals->mewfBaseSize,
                          w->tsVisuals->merrGrdDns, w->tsVisuals->mewfGrdDns};
    return fields[field];
}

SpinButton* arrowsOf(const Window& w, int field) {
    SpinButton* spins[] = {w->tsVisuals->sbrrBaseSize, w->tsVisuals->sbwfBaseSize,
                           w->tsVisuals->sbrrGrdDns, w->tsVisuals->sbwfGrdDns};
    return spins[field];
}

// The context menu's item that chooses the value: a choice's item of that name, a box's one
// checkable item.
QAction* menuItem(const Window& w, const DisplayOption& row, int32_t value) {
    // A choice has one item for each value, named by its control, an underscore and the value's
    // name, and at() throws for a value without a name. A box has the same item for either value.
    // The search gives null if no action bears the name.
    const std::string name = row.Kind == OptionKind::Choice
                                 ? row.Control + "_" + row.Choices.at(size_t(value))
                                 : row.Control;
    return w->findChild<QAction*>(QString::fromStdString(name));
}

bool menuShows(const Window& w, const DisplayOption& row, int32_t value) {
    const QAction* item = menuItem(w, row, value);
    // For a choice, the item belonging to the value must be the checked one. For a box, the single
    // item must be checked for a nonzero value and unchecked for 0.
    return row.Kind == OptionKind::Choice ? item->isChecked() : item->isChecked() == (value != 0);
}

// An option of the graph's context menu: the menu shows the value in force each time it opens,
// and choosing another applies it at once and asks for a repaint.
void chooseInMenu(const Window& w, const DisplayOption& row) {
    // A failed QVERIFY2 returns from this helper alone: the test is marked as failed, but the
    // caller's loop goes on to the next row.
    SceneState& s = w.scene();
    const QString name = QString::fromStdString(row.Control);
    for (int32_t value : {OtherValue(row), row.Default}) {
        // Starts from the opposite value each time, so that the trigger is a real change. The loop
        // ends on the default and leaves the option as it was found.
        const int32_t before = value == row.Default ? OtherValue(row) : row.Default;
        row.Set(s.Options, before);
        // The option was changed behind the menu's back. Emitting aboutToShow makes the menu take
        // up the value as if it were opened, without a popup that would hold the mouse.
        emit w->pmGraph->aboutToShow();
        QAction* item = menuItem(w, row, value);
        QVERIFY2(item != nullptr, qPrintable(name));
        QVERIFY2(menuShows(w, row, before), qPrintable(name));
        // Cleared so that a true found below comes from the trigger.
        s.NeedRedraw = false;
        item->trigger();
        QVERIFY2(row.Get(s.Options) == value, qPrintable(name));
        QVERIFY2(s.NeedRedraw, qPrintable(name));
    }
}

} // namespace

class VisualsPageTest : public QObject {
    Q_OBJECT
private slots:
    void onePairBoxStaysChecked_data() {
        QTest::addColumn<bool>("wireframe");
        QTest::addColumn<bool>("positiveFirst");
        QTest::newRow("render, positive then negative") << false << true;
        QTest::newRow("render, negative then positive") << false << false;
        QTest::newRow("wireframe, positive then negative") << true << true;
        QTest::newRow("wireframe, negative then positive") << true << false;
    }
    void onePairBoxStaysChecked() {
        QFETCH(bool, wireframe);
        QFETCH(bool, positiveFirst);
        Window w;
        openVisuals(w);
        QCheckBox* positive = wireframe ? w->tsVisuals->cbwfShwPosVal : w->tsVisuals->cbrrShwPosVal;
        QCheckBox* negative = wireframe ? w->tsVisuals->cbwfShwNegVal : w->tsVisuals->cbrrShwNegVal;
        QCheckBox* first = positiveFirst ? positive : negative;
        QCheckBox* second = positiveFirst ? negative : positive;
        // The point is near the left edge, where the box draws its mark; without one, mouseClick
        // would aim at the centre of the widget.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!first->isChecked());
        // The first box is off, so this click may not switch the second off as well: it stays
        // checked. Once the first is on again, the same click does switch the second off.
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(second->isChecked());
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(first->isChecked());
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!second->isChecked());
        // Nothing reaches the scene before Update.
        QVERIFY(w.scene().Options.rr.ShwPosVal && w.scene().Options.rr.ShwNegVal);
    }

    // While the user types, a number that cannot be applied stays as typed, in red; leaving the
    // field brings the applied value back, and a complete number in bounds stays.
    void typedNumbersStayUntilTheFieldIsLeft_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("overSelection");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // The character 0x7f stands for the Delete key. Deleting the one digit leaves a blank,
        // which maskedText gives as a space; leaving the field brings back the applied 5.
        QTest::newRow("render base size deleted") << int(RenderBase) << false << 0 << "\x7f"
                                                  << " "
                                                  << "5";
        // The bound of 5 holds for the arrows and not for typing: 3 is accepted and stays.
        QTest::newRow("wireframe base size below its arrows' 5")
            << int(WireBase) << false << 0 << "3"
            << "3"
            << "3";
        QTest::newRow("density with leading zero") << int(RenderDensity) << false << 0 << "0"
                                                   << "00"
                                                   << "30";
        // With the cursor after the 2, Delete blanks the second position of 20. The text "2 " is
        // not read as the number 2 but counts as unfinished, and 20 returns.
        QTest::newRow("density second digit deleted") << int(WireDensity) << false << 1 << "\x7f"
                                                      << "2 "
                                                      << "20";
        QTest::newRow("density typed over its digits") << int(WireDensity) << false << 0 << "47"
                                                       << "47"
                                                       << "47";
        QTest::newRow("density typed over its selection") << int(RenderDensity) << true << 0 << "45"
                                                          << "45"
                                                          << "45";
        // The first key clears the whole selection, so "4 " remains and not 40. With one digit
        // missing it is not applied, and 30 comes back.
        QTest::newRow("density half typed over its selection")
            << int(RenderDensity) << true << 0 << "4"
            << "4 "
            << "30";
        QTest::newRow("base size typed over its selection") << int(RenderBase) << true << 0 << "8"
                                                            << "8"
                                                            << "8";
    }
    void typedNumbersStayUntilTheFieldIsLeft() {
        QFETCH(int, field);
        QFETCH(bool, overSelection);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Window w;
        openVisuals(w);
        MaskEdit* edit = fieldOf(w, field);
        edit->setFocus();
        edit->deselect();
        edit->setCursorPosition(cursor);
        if (overSelection)
            edit->selectAll();
        // Keys are sent one at a time, because Delete needs a key code and cannot go through
        // keyClicks with the digits.
        for (QChar key : keys) {
            if (key == QChar(0x7f))
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, QString(key));
        }
        QCOMPARE(edit->maskedText(), typed);
        // Red is expected exactly where leaving the field will change the text, so an acceptable
        // number must not be marked either.
        QCOMPARE(edit->palette().color(QPalette::Text) == Qt::red, typed != left);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != edit);
        QCOMPARE(edit->maskedText(), left);
        QVERIFY(edit->palette().color(QPalette::Text) != Qt::red);
    }

    // Enter, Update and an arrow end the edit as leaving the field does, before they act: nothing
    // half typed is ever applied or stepped.
    void everyEndOfAnEditRestores_data() {
        // The number selects the branch of the switch in the test below; Alt+B takes its default
        // branch.
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Enter") << 0 << "30";
        QTest::newRow("Update") << 1 << "30";
        // The down arrow has already put 25 into the field, unapplied, and the typed 4 has
        // replaced that. The edit ends with the scene's 30, not 25, and the step then gives 35.
        // Stepping from the unfinished 4 would give 9.
        QTest::newRow("up arrow") << 2 << "35";
        QTest::newRow("the other field's arrow") << 3 << "30";
        QTest::newRow("Alt+B") << 4 << "30";
    }
    void everyEndOfAnEditRestores() {
        QFETCH(int, end);
        QFETCH(QString, shown);
        Window w;
        openVisuals(w);
        // An arrow selects the whole text, and typing replaces it.
        clickArrow(w->tsVisuals->sbrrGrdDns->downButton());
        QTest::keyClicks(w->tsVisuals->merrGrdDns, "4");
        QCOMPARE(w->tsVisuals->merrGrdDns->maskedText(), QString("4 "));
        switch (end) {
        case 0:
            QTest::keyClick(w->tsVisuals->merrGrdDns, Qt::Key_Return);
            break;
        case 1:
            QTest::mouseClick(w->tsVisuals->bVisualsUpdate, Qt::LeftButton);
            break;
        case 2:
            clickArrow(w->tsVisuals->sbrrGrdDns->upButton());
            break;
        case 3:
            clickArrow(w->tsVisuals->sbwfGrdDns->upButton());
            break;
        default:
            QTest::keyClick(w->tsVisuals->merrGrdDns, Qt::Key_B, Qt::AltModifier);
        }
        QCOMPARE(w->tsVisuals->merrGrdDns->maskedText(), shown);
        // The same for every ending: Enter and Update apply the restored 30, and a stepped 35
        // waits in its field for an Update.
        QCOMPARE(w.scene().Options.rr.GrdDns, 30);
    }

    void arrowsKeepTheBounds_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("result");
        QTest::newRow("render base size down to 0") << int(RenderBase) << "1" << false << "0";
        QTest::newRow("render base size stops at 0") << int(RenderBase) << "0" << false << "0";
        QTest::newRow("render base size stops at 9") << int(RenderBase) << "9" << true << "9";
        QTest::newRow("wireframe base size stops at 5") << int(WireBase) << "5" << false << "5";
        QTest::newRow("wireframe base size down from 6") << int(WireBase) << "6" << false << "5";
        // The lower bound stops steps down and does not pull the value up: 3 becomes 4, not 5.
        QTest::newRow("wireframe base size up from 3") << int(WireBase) << "3" << true << "4";
        QTest::newRow("density up by 5") << int(RenderDensity) << "30" << true << "35";
        QTest::newRow("density stops at 95") << int(WireDensity) << "95" << true << "95";
        QTest::newRow("typed 97 stays up") << int(RenderDensity) << "97" << true << "97";
        QTest::newRow("typed 97 goes down") << int(RenderDensity) << "97" << false << "92";
        // A step of 5 that would cross a bound is dropped, not shortened: 14 stays instead of
        // stopping at 10, while 15 does reach 10. At the top 97 likewise stays, as 102 has no room
        // in two digits.
        QTest::newRow("density stops at 14") << int(WireDensity) << "14" << false << "14";
        QTest::newRow("density down to 10") << int(WireDensity) << "15" << false << "10";
    }
    void arrowsKeepTheBounds() {
        QFETCH(int, field);
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, result);
        Window w;
        openVisuals(w);
        MaskEdit* edit = fieldOf(w, field);
        // Into the options area first: coming in refreshes the fields from the scene.
        edit->setFocus();
        edit->setText(start);
        SpinButton* arrows = arrowsOf(w, field);
        clickArrow(up ? arrows->upButton() : arrows->downButton());
        QCOMPARE(edit->maskedText(), result);
        QCOMPARE(QApplication::focusWidget(), edit);
        // The arrow leaves the focus in its field, so Enter right after a step applies the page.
        QCOMPARE(w->DefaultButton(), w->tsVisuals->bVisualsUpdate);
    }

    // Every option of the table has its control, found by the name its row gives, showing the
    // start-up value. Update takes each from its control, back and forth; the progress box
    // applies at once, and Update leaves it to the box.
    void everyOptionHasItsControl() {
        Window w;
        openVisuals(w);
        SceneState& s = w.scene();
        for (const DisplayOption& row : displayOptionTable()) {
            const QString name = QString::fromStdString(row.Control);
            // These options are tested through the graph's context menu and not through a control
            // on the page.
            if (row.InMenu) {
                chooseInMenu(w, row);
                continue;
            }
            // One of the two searches is expected to give null, and the kind of the row says which
            // pointer must be set. The lambda below relies on that check before it uses the field.
            auto* box = w->findChild<QCheckBox*>(name);
            auto* field = w->findChild<MaskEdit*>(name);
            QVERIFY2(row.Kind == OptionKind::Box ? box != nullptr : field != nullptr,
                     qPrintable(name));
            auto show = [&](int32_t value) {
                if (box)
                    box->setChecked(value != 0);
                else
                    field->setText(QString::number(value));
            };
            QCOMPARE(box ? int32_t(box->isChecked()) : field->maskedText().toInt(), row.Default);
            // The other value comes first, since setting the default at once would change nothing;
            // ending on the default leaves the scene ready for the next row.
            for (int32_t value : {OtherValue(row), row.Default}) {
                show(value);
                // For an option that applies at once Update is left out, so the change of the box
                // alone must reach the scene.
                if (row.Effect != OptionEffect::AtOnce)
                    w->tsVisuals->bVisualsUpdate->click();
                QVERIFY2(row.Get(s.Options) == value, qPrintable(name));
            }
            if (row.Effect == OptionEffect::AtOnce) {
                // The box shows the default while the scene now holds the other value. If Update
                // copied the box as it does the rest, the scene would fall back to the default.
                row.Set(s.Options, OtherValue(row));
                w->tsVisuals->bVisualsUpdate->click();
                QVERIFY2(row.Get(s.Options) == OtherValue(row), qPrintable(name));
                // Brings the scene back in line with what the box shows.
                row.Set(s.Options, row.Default);
            }
        }
    }

    // A new density resamples its grid at once; a repaint is asked for only when an option of
    // the mode being drawn changed.
    void updateAppliesThePage() {
        Window w;
        SceneState& s = w.scene();
        typeEquation(w, "x+y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        // A redraw still pending from Draw would make the check for false further down fail, so it
        // is painted off first.
        w.tick();
        openVisuals(w);
        clickArrow(w->tsVisuals->sbwfGrdDns->upButton());
        w->tsVisuals->cbwfShwRngBox->setChecked(false);
        w->tsVisuals->bVisualsUpdate->click();
        QCOMPARE(s.Options.wf.GrdDns, 25);
        QVERIFY(!s.Options.wfShwRngBox);
        // Grid 1 now reaches (1, 1) at index 25.
        QCOMPARE(double(s.Samples[1][25][25].P.z), 2.0);
        // Render mode is being drawn, and both changes concern the wireframe, so the picture on
        // show is still right.
        QVERIFY(!s.NeedRedraw);

        w->tsVisuals->cbrrColDifVal->setChecked(true);
        w->tsVisuals->merrBaseSize->setText("7");
        w->tsVisuals->bVisualsUpdate->click();
        QVERIFY(s.Options.rr.ColDifVal);
        QCOMPARE(s.Options.rr.BaseSize, 7);
        QVERIFY(s.NeedRedraw);
        // Paints off this request, so that the last check sees the one raised by the new density.
        w.tick();

        clickArrow(w->tsVisuals->sbrrGrdDns->downButton());
        QTest::keyClick(w->tsVisuals->merrGrdDns, Qt::Key_Return);
        QCOMPARE(s.Options.rr.GrdDns, 25);
        QCOMPARE(double(s.Samples[0][25][25].P.z), 2.0);
        QVERIFY(s.NeedRedraw);
    }

    // The progress option works without Update, and the bar climbs in tens while render mode
    // paints (here every step is shown, however short the paint).
    void progressIsShownWhileRenderModePaints() {
        Window w;
        // With no time required between steps, a fast paint cannot skip any of them.
        w->ProgressStepTime = std::chrono::milliseconds(0);
        typeEquation(w, "sin(x)*cos(y)");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        openVisuals(w);
        QTest::mouseClick(w->tsVisuals->cbShwPrg, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(w.scene().Options.ShwPrg);
        // The spy has to be connected before the tick, because the whole climb happens inside it.
        QSignalSpy positions(w->pbRnd, &QProgressBar::valueChanged);
        w.scene().NeedRedraw = true;
        w.tick();
        QList<int> seen;
        for (const QList<QVariant>& change : positions)
            seen << change.at(0).toInt();
        // The bar signals a change of value and not a repeat, so the leading 0 means that it did
        // not already stand at 0 before the paint.
        QCOMPARE(seen, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    }

    void theRadioButtonsMoveTheAccelerators() {
        Window w;
        openVisuals(w);
        // The two halves of the page carry the same captions, and in Qt a letter marked in two
        // visible controls is ambiguous. The marks therefore move to the half chosen here and
        // leave the other one.
        QTest::mouseClick(w->tsVisuals->rbWireframe, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(w->tsVisuals->cbrrColDifVal->text(), QString("Color differended values"));
        QCOMPARE(w->tsVisuals->cbrrShwDefSet->text(), QString("Show definition set"));
        QCOMPARE(w->tsVisuals->cbwfColDifVal->text(), QString("&Color differended values"));
        QCOMPARE(w->tsVisuals->cbwfShwNegVal->text(), QString("Show &negative values"));
        // The radio button decides where the accelerators lead, not what is drawn: the scene stays
        // in render mode.
        QCOMPARE(int(w.scene().DrawMode), int(DrawingMode::Render));
        QTest::mouseClick(w->tsVisuals->rbRender, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(w->tsVisuals->cbrrColDifVal->text(), QString("&Color differended values"));
        QCOMPARE(w->tsVisuals->cbrrShwPosVal->text(), QString("Show &positive values"));
        QCOMPARE(w->tsVisuals->cbwfShwPosVal->text(), QString("Show positive values"));
    }

    void altLetterLeadsToTheRenderFields() {
        Window w;
        // Before the page is opened Alt+G has nowhere to lead, and the focus stays where it was.
        QTest::keyClick(w->eEq, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w->eEq);
        openVisuals(w);
        // From the equation field, which keeps its text.
        typeEquation(w, "x");
        // The key must act as an accelerator and not as typing: the focus moves and no g is added
        // to the equation.
        QTest::keyClick(w->eEq, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w->tsVisuals->merrGrdDns);
        QCOMPARE(w->eEq->text(), QString("x"));
        w->tsVisuals->rbRender->setFocus();
        QTest::keyClick(w->tsVisuals->rbRender, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w->tsVisuals->merrGrdDns);
        // From one masked field to another: Alt+B leaves the density field for the base size.
        QTest::keyClick(w->tsVisuals->merrGrdDns, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w->tsVisuals->merrBaseSize);
    }
};

REGISTER_WINDOW_TEST(VisualsPageTest);
#include "VisualsPageTest.moc"
