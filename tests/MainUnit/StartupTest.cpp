// The window as it opens: texts, defaults, layout, the icon strips and the keyboard.

#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "expr/Functions.h"
#include "platform/QtPictureSource.h"
#include "support/ManPage.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <set>

namespace {

// The keys named in the tags of orvex(1)'s description, where its keys and mouse actions are.
std::set<QString> keysInTheManualPage() {
    // Each word of a tag becomes a key of its own, and the set folds a key that several entries
    // name into one. Lookups are exact, so the page has to spell a key the way the window's side
    // of the comparison does, for example "Ctrl+S".
    std::set<QString> keys;
    for (const ManEntry& entry : ManEntries(ORVEX_MAN_DIR "/orvex.1", "DESCRIPTION"))
        for (const std::string& word : entry.Tag)
            keys.insert(QString::fromStdString(word));
    return keys;
}

// "Alt+D" for "&Draw": the key that a mnemonic in a control's text gives.
QString mnemonicKey(const QString& text) {
    // Only the first ampersand counts. In "Vie&ws" it stands at index 3, so the letter at index 4
    // gives "Alt+W".
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    // The second condition keeps a text that ends in an ampersand from being read past its end.
    // Both cases return an empty string, which the manual page test then looks up like any other
    // key, so a tab that loses its mnemonic doesn't go unnoticed.
    return at < 0 || at + 1 >= text.size() ? QString()
                                           : QStringLiteral("Alt+") + text.at(at + 1).toUpper();
}

// Whether the bitmap shows the picture, pixel for pixel, with its top-left corner at (x, y).
bool showsPicture(const QImage& bitmap, const Picture& picture, int x, int y) {
    // An empty picture would give the loops nothing to compare and so count as shown.
    if (picture.Width == 0)
        return false;
    for (int py = 0; py < picture.Height; ++py)
        for (int px = 0; px < picture.Width; ++px) {
            // qRgb sets alpha to 255, so the bitmap's pixel has to be fully opaque as well as
            // equal in red, green and blue.
            const Rgb want = picture.At(px, py);
            if (bitmap.pixel(x + px, y + py) != qRgb(want.R, want.G, want.B))
                return false;
        }
    return true;
}

} // namespace

// Each test builds its own Window, so what one types or selects can't reach the next and their
// order doesn't matter. The class is defined in a .cpp file and has Q_OBJECT, which is why the moc
// output is included at the very end, after the definition.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Every shortcut of the window's commands, and the mnemonics of Draw and the pages' tabs,
    // are listed in orvex(1), so a key added to the window without its line there fails here.
    void everyKeyIsInTheManualPage() {
        Window w;
        const std::set<QString> listed = keysInTheManualPage();
        QStringList keys;
        for (const QAction* action : w->findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                keys << action->shortcut().toString(QKeySequence::PortableText);
        // A check on the search itself: if findChildren returned no actions, the loop below would
        // test the mnemonics alone and could still pass.
        QVERIFY(keys.contains("Ctrl+S"));
        keys << mnemonicKey(w->bDraw->text());
        for (int tab = 0; tab < w->pcOptions->count(); ++tab)
            keys << mnemonicKey(w->pcOptions->tabText(tab));
        // A set's count is 0 or 1, so 1 means that the key is listed. The message names the first
        // key that isn't.
        for (const QString& key : keys)
            QVERIFY2(listed.count(key) == 1, qPrintable(key + " is not in orvex(1)"));
    }

    // The texts are compared with their ampersands, because text() and tabText() return them.
    // Moving a mnemonic to another letter therefore fails here, even if the caption looks the same
    // on screen.
    void captionsAndTextsOfTheWindow() {
        Window w;
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
        QCOMPARE(w->eEq->text(), QString());
        QCOMPARE(w->laBeta->text(), QString("-"));
        QCOMPARE(w->laX->text(), QString("x: -"));
        QCOMPARE(w->laY->text(), QString("y: -"));
        QCOMPARE(w->laZ->text(), QString("z: -"));
        QCOMPARE(w->laZIsEqual->text(), QString("z ="));
        QCOMPARE(w->bDraw->text(), QString("&Draw"));
        // The bar starts full, at 100 of 0 to 100, and not at its minimum.
        QCOMPARE(w->pbRnd->minimum(), 0);
        QCOMPARE(w->pbRnd->maximum(), 100);
        QCOMPARE(w->pbRnd->value(), 100);
        QCOMPARE(w->pcOptions->currentIndex(), 0);
        QCOMPARE(w->pcOptions->tabText(0), QString("&Equation"));
        QCOMPARE(w->pcOptions->tabText(1), QString("&Visuals"));
        QCOMPARE(w->pcOptions->tabText(2), QString("Vie&ws"));
        QCOMPARE(w->tsEq->laResult->text(), QString("0.0"));
        QVERIFY(w->tsEq->bIntegrate->text().isEmpty());
        QCOMPARE(w->tsEq->bIntegrate->size(), QSize(5, 5));
    }

    // Whole texts are compared, blank lines and headings included, so a change of order or spacing
    // in the help fails here. The next test takes the function list again and holds it against the
    // engine's table.
    void theEquationPageListsTheLanguage() {
        Window w;
        QCOMPARE(w->tsEq->laSupOp->text(), QString("Supported operations:"));
        QCOMPARE(w->tsEq->laSupCon->text(), QString("Supported constants:"));
        QCOMPARE(w->tsEq->laSupFun->text(), QString("Supported functions:"));
        QCOMPARE(w->tsEq->mSupOp->toPlainText(),
                 QString("- prior.0\n+\n-\n\n- prior.1\n*\n/\n\n- prior.2\n^"));
        QCOMPARE(w->tsEq->mSupCon->toPlainText(),
                 QString("e (Euler number)\npi (Ludolf number)\n"
                         "rad [deg]\n\n- pseudo:\n# (random number)"));
        QCOMPARE(w->tsEq->mSupFun->toPlainText(),
                 QString("exp(x)\nln(x)\nsqr(x)\nsqrt(x)\nabs(x)\nsin(x)\ncos(x)\ntan(x)\ncot(x)\n"
                         "asin(x)\nacos(x)\natan(x)\nacot(x)\nsinh(x)\ncosh(x)\ntanh(x)\n"
                         "coth(x)\nasinh(x)\nacosh(x)\natanh(x)\nacoth(x)\nfloor(x)\nceil(x)\n"
                         "sign(x)\n\n- two parameters:\n"
                         "log(a,x) = ln(x)/ln(a)\npwr(x,a) = x^a\natan2(y,x)\nmin(a,b)\n"
                         "max(a,b)\nmod(a,b) = a - b*floor(a/b)"));
        for (QPlainTextEdit* memo : {w->tsEq->mSupOp, w->tsEq->mSupCon, w->tsEq->mSupFun}) {
            QVERIFY(memo->isReadOnly());
            // ClickFocus leaves out Qt::TabFocus, so the Tab key passes over these texts while a
            // click can still focus them.
            QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
        }
    }

    // The help shows every function of the engine's table by the table's help line, each under
    // the heading of its number of arguments, and nothing the engine would refuse.
    void theFunctionListIsTheEnginesTable() {
        Window w;
        const QStringList lines = w->tsEq->mSupFun->toPlainText().split('\n');
        const int heading = lines.indexOf("- two parameters:");
        // The heading must exist and must not be the first line, since the line before it is read
        // next and an index below 0 is invalid.
        QVERIFY(heading > 0);
        QCOMPARE(lines.at(heading - 1), QString());
        QStringList listed;
        // The blank line and the heading are left out, so that what remains should be help lines
        // only.
        for (int k = 0; k < lines.size(); ++k)
            if (k != heading - 1 && k != heading)
                listed << lines.at(k);
        QStringList table;
        for (const FunctionEntry& f : functions()) {
            // The length is passed explicitly, so the conversion doesn't depend on a terminating
            // zero after the help text.
            const QString help = QString::fromLatin1(f.help.data(), int(f.help.size()));
            table << help;
            const int at = lines.indexOf(help);
            QVERIFY2(at >= 0, qPrintable("not listed: " + help));
            // Both sides are true for a one-argument function above the heading, such as "exp(x)",
            // and both are false for "min(a,b)" below it. Any arity other than 1 is expected
            // below.
            QVERIFY2((at < heading) == (f.Arity() == 1),
                     qPrintable("under the wrong heading: " + help));
        }
        // Sorting takes the order out of the comparison but keeps duplicates, so a line shown
        // twice makes the lists differ. This also catches a listed line that the table doesn't
        // have, which the loop above can't see.
        listed.sort();
        table.sort();
        QCOMPARE(listed, table);
    }

    void theVisualsPageStartsAtItsDesignValues() {
        Window w;
        // QAbstractButton is the common base of radio buttons, check boxes and push buttons, so
        // one table covers all three. The name is there only to tell which row failed.
        struct Row {
            const char* name;
            QAbstractButton* box;
            const char* caption;
            bool checked;
        };
        const Row rows[] = {
            {"rbRender", w->tsVisuals->rbRender, "&Render mode", true},
            {"rbWireframe", w->tsVisuals->rbWireframe, "Wire&frame mode", false},
            {"cbrrColDifVal", w->tsVisuals->cbrrColDifVal, "&Color differented values", false},
            {"cbrrShwPosVal", w->tsVisuals->cbrrShwPosVal, "Show &positive values", true},
            {"cbrrShwNegVal", w->tsVisuals->cbrrShwNegVal, "Show &negative values", true},
            {"cbrrShwDefSet", w->tsVisuals->cbrrShwDefSet, "Show &definition set", true},
            {"cbrrSmthBnds", w->tsVisuals->cbrrSmthBnds, "Smooth bounds", false},
            {"cbBasAllVis", w->tsVisuals->cbBasAllVis, "Bases &allways visible", true},
            {"cbShwPrg", w->tsVisuals->cbShwPrg, "Show progres&s", false},
            {"cbwfColDifVal", w->tsVisuals->cbwfColDifVal, "Color differented values", false},
            {"cbwfShwPosVal", w->tsVisuals->cbwfShwPosVal, "Show positive values", true},
            {"cbwfShwNegVal", w->tsVisuals->cbwfShwNegVal, "Show negative values", true},
            {"cbwfShwDefSet", w->tsVisuals->cbwfShwDefSet, "Show definition set", true},
            {"cbwfShwRngBox", w->tsVisuals->cbwfShwRngBox, "Show range bo&x", true},
            {"bVisualsUpdate", w->tsVisuals->bVisualsUpdate, "&Update", false},
        };
        for (const Row& row : rows) {
            QVERIFY2(row.box->text() == row.caption, row.name);
            QVERIFY2(row.box->isChecked() == row.checked, row.name);
        }
        // Smooth bounds is unchecked and also disabled, so the user can't switch it on at
        // start-up.
        QVERIFY(!w->tsVisuals->cbrrSmthBnds->isEnabled());
        QCOMPARE(w->tsVisuals->gbRender->title(), QString("     "));
        QCOMPARE(w->tsVisuals->larrBaseSize->text(), QString("&Base size:"));
        QCOMPARE(w->tsVisuals->laGridDens1->text(), QString("&Gridlines density:"));
        QCOMPARE(w->tsVisuals->lawfBaseSize->text(), QString("Base size:"));
        QCOMPARE(w->tsVisuals->laGridDens2->text(), QString("Gridlines density:"));
        QCOMPARE(w->tsVisuals->merrBaseSize->maskedText(), QString("5"));
        QCOMPARE(w->tsVisuals->mewfBaseSize->maskedText(), QString("5"));
        QCOMPARE(w->tsVisuals->merrGrdDns->maskedText(), QString("30"));
        QCOMPARE(w->tsVisuals->mewfGrdDns->maskedText(), QString("20"));
    }

    void theViewsPageStartsEmpty() {
        Window w;
        const QString title = w->tsViews->gbDefSet->title();
        // The length counts the padding: one leading space, the 14 characters of "Definition set"
        // and 66 blanks after them make 81. The two checks below fix the words and the single
        // space in front.
        QCOMPARE(title.size(), 81);
        QCOMPARE(title.trimmed(), QString("Definition set"));
        QVERIFY(title.startsWith(" Definition set "));
        for (QLineEdit* field : {w->tsViews->eCntX, w->tsViews->eCntY, w->tsViews->eCntZ,
                                 w->tsViews->eRadX, w->tsViews->eRadY, w->tsViews->eRadZ})
            QCOMPARE(field->text(), QString("-"));
        QCOMPARE(w->tsViews->laCenter->text(), QString("Center"));
        QCOMPARE(w->tsViews->laRadius->text(), QString("Radius"));
        QCOMPARE(w->tsViews->Label01->text(), QString("- x:"));
        QCOMPARE(w->tsViews->Label06->text(), QString("- z:"));
        QCOMPARE(w->tsViews->laDefSetEq->text(), QString("Equation:"));
        QVERIFY(!w->tsViews->eDefSetEq->isEnabled());
        QCOMPARE(w->tsViews->bViewsUpdate->text(), QString("&Update"));
    }

    // Start-up copies the option controls into the scene, so the two must agree.
    void theSceneStartsFromTheControls() {
        Window w;
        const SceneState& s = w.scene();
        // No expected values are written here; both sides are read from the window. The literal
        // defaults are held by theVisualsPageStartsAtItsDesignValues, so a changed default needs
        // an edit there and not here.
        QCOMPARE(s.Options.BasAllVis, w->tsVisuals->cbBasAllVis->isChecked());
        QCOMPARE(s.Options.rr.ColDifVal, w->tsVisuals->cbrrColDifVal->isChecked());
        QCOMPARE(s.Options.wf.ColDifVal, w->tsVisuals->cbwfColDifVal->isChecked());
        QCOMPARE(s.Options.rr.ShwNegVal, w->tsVisuals->cbrrShwNegVal->isChecked());
        QCOMPARE(s.Options.wf.ShwNegVal, w->tsVisuals->cbwfShwNegVal->isChecked());
        QCOMPARE(s.Options.rr.ShwPosVal, w->tsVisuals->cbrrShwPosVal->isChecked());
        QCOMPARE(s.Options.wf.ShwPosVal, w->tsVisuals->cbwfShwPosVal->isChecked());
        QCOMPARE(s.Options.rr.ShwDefSet, w->tsVisuals->cbrrShwDefSet->isChecked());
        QCOMPARE(s.Options.wf.ShwDefSet, w->tsVisuals->cbwfShwDefSet->isChecked());
        QCOMPARE(s.Options.wfShwRngBox, w->tsVisuals->cbwfShwRngBox->isChecked());
        QCOMPARE(s.Options.ShwPrg, w->tsVisuals->cbShwPrg->isChecked());
        QCOMPARE(s.Options.rr.BaseSize, w->tsVisuals->merrBaseSize->value());
        QCOMPARE(s.Options.wf.BaseSize, w->tsVisuals->mewfBaseSize->value());
        QCOMPARE(s.Options.rr.GrdDns, w->tsVisuals->merrGrdDns->value());
        QCOMPARE(s.Options.wf.GrdDns, w->tsVisuals->mewfGrdDns->value());
        // Scale mode is selected while the drawing is Render mode's.
        QCOMPARE(s.SideMenu.Selected, int32_t(itemIndex(SideItem::Scale)));
        QCOMPARE(s.ViewsMenu.Selected, int32_t(itemIndex(PresetView::XZ)));
        QCOMPARE(s.DrawMode, DrawingMode::Render);
        QVERIFY(s.ViewParts == AllViewParts);
        // The current and the saved axis selections start out opposite: none of the three is
        // selected, while all three saved flags are set.
        QVERIFY(!s.AxisSelX && !s.AxisSelY && !s.AxisSelZ);
        QVERIFY(s.SavedSelX && s.SavedSelY && s.SavedSelZ);
        QCOMPARE(s.Eq.ErrCode, -1);
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), 10);
    }

    void theLayoutRuleAtTheDesignSize() {
        Window w;
        // The rectangles below hold for this size only, so it is checked first.
        QCOMPARE(w->size(), QSize(700, 530));
        struct Row {
            const char* name;
            QWidget* control;
            QRect geometry;
        };
        // The rectangles fit together. Across pMain, 1 + 100 + 568 + 30 + 1 gives 700, with a
        // one-pixel border on each side. Downwards, pStatus ends at 304 + 20 = 324, where pbRnd
        // begins, and pcOptions ends at 370 + 160 = 530, the window's height. Changing one size
        // usually means changing its neighbours' rows too.
        const Row rows[] = {
            {"pMain", w->pMain, {0, 0, 700, 300}},
            {"iSideMenu", w->iSideMenu, {1, 1, 100, 298}},
            {"iGraph", w->iGraph, {101, 1, 568, 298}},
            {"iViewsMenu", w->iViewsMenu, {669, 1, 30, 298}},
            {"pStatus", w->pStatus, {0, 304, 700, 20}},
            {"pbRnd", w->pbRnd, {0, 324, 700, 10}},
            // As tall as the equation field, so that both centre their text alike.
            {"laZIsEqual",
             w->laZIsEqual,
             {4, 340, qMax(17, w->laZIsEqual->sizeHint().width()), 23}},
            {"eEq", w->eEq, {24, 340, 605, 23}},
            {"bDraw", w->bDraw, {636, 340, 60, 20}},
            {"pcOptions", w->pcOptions, {0, 370, 700, 160}},
        };
        for (const Row& row : rows)
            QVERIFY2(row.control->geometry() == row.geometry, row.name);
        // The drawing surface and the scene must both have the size of iGraph, 568 by 298.
        QCOMPARE(w.graph().size(), QSize(568, 298));
        QCOMPARE(w.scene().GraphWidth, 568);
        QCOMPARE(w.scene().GraphHeight, 298);
    }

    void theStripsShowScaleModeAndTheXzViewSelected() {
        Window w;
        const QtPictureSource pictures;
        const QImage& side = *w->iSideMenu->bitmap();
        const char* sidePictures[] = {"REN", "SCAS", "CEN", "INF"};
        // Side pictures are 30 pixels apart, starting at y = 10, so "SCAS" as item 1 is looked for
        // at (6, 40).
        for (int item = 0; item < 4; ++item)
            QVERIFY2(showsPicture(side, pictures.Load(sidePictures[item]), 6, 10 + 30 * item),
                     sidePictures[item]);
        const QImage& views = *w->iViewsMenu->bitmap();
        const char* viewPictures[] = {"XY", "YZ", "XZS"};
        // The views strip is tighter, 20 pixels apart, so "XZS" as item 2 is looked for at (6,
        // 50).
        for (int item = 0; item < 3; ++item)
            QVERIFY2(showsPicture(views, pictures.Load(viewPictures[item]), 6, 10 + 20 * item),
                     viewPictures[item]);
    }

    void theKeyboardReachesTheControls() {
        Window w;
        QCOMPARE(QApplication::focusWidget(), w->eEq);
        QTest::keyClick(w->eEq, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->bDraw);
        QTest::keyClick(w->bDraw, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(w->pcOptions->currentWidget(), w->tsVisuals);
        // The key goes to whichever widget has the focus now, because switching pages may have
        // moved it. Each step relies on the page that the one before it opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(w->pcOptions->currentWidget(), w->tsViews);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(w->pcOptions->currentWidget(), w->tsEq);
        typeEquation(w, "x*y");
        // A mnemonic presses its button visibly, so the click lands a moment later.
        QTest::keyClick(w->eEq, Qt::Key_D, Qt::AltModifier);
        // The title starts out as "ORVEX v0.77b" alone, so the added ", z=" shows that the key
        // press had its effect. QTRY_VERIFY keeps running the event loop until the condition holds
        // or its time runs out; a plain QVERIFY would look too early.
        QTRY_VERIFY(w->windowTitle().startsWith("ORVEX v0.77b, z="));
    }
};

REGISTER_WINDOW_TEST(StartupTest);
#include "StartupTest.moc"
