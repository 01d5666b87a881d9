// Hostile input to the real window: a pasted megabyte, unreadable and extreme numbers in the
// Views fields, the option fields at their ends, extreme window sizes, a far-off or tiny
// definition set, long scaling drags and rotation by large steps. Each case says what the user
// gets; none may crash, and the scene keeps its invariants throughout.

#include "MainUnit/widgets/MaskEdit.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/EquationEntry.h"
#include "model/FormatValue.h"
#include "support/SceneInvariants.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <climits>
#include <cmath>
#include <utility>

namespace {

enum FieldIndex { CntX, CntY, CntZ, RadX, RadY, RadZ };

QLineEdit* viewsField(const Window& w, int index) {
    QLineEdit* fields[] = {w->tsViews->eCntX, w->tsViews->eCntY, w->tsViews->eCntZ,
                           w->tsViews->eRadX, w->tsViews->eRadY, w->tsViews->eRadZ};
    return fields[index];
}

Extended& viewsValue(SceneState& s, int index) {
    Extended* values[] = {&s.Center.x, &s.Center.y, &s.Center.z,
                          &s.Radius.x, &s.Radius.y, &s.Radius.z};
    return *values[index];
}

void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Applies typed values to all six Views fields, as the user does with Update.
void applyViews(const Window& w, const QStringList& texts) {
    w->pcOptions->setCurrentWidget(w->tsViews);
    for (int k = 0; k < 6; ++k)
        typeInto(viewsField(w, k), texts[k]);
    w->tsViews->bViewsUpdate->click();
}

QString shown(Extended v) {
    return QString::fromStdString(FormatValue(v, '.'));
}

// Whether the picture shows a surface: the axis crosses alone colour a few thousand pixels at
// most, a surface or its grid lines far more.
bool surfaceIn(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count > 10000;
}

void drawEquation(const Window& w, const QString& text) {
    typeEquation(w, text);
    QTest::keyClick(w->eEq, Qt::Key_Return);
}

// Paints in both drawing modes, checking the scene after each paint.
void paintBothModes(const Window& w) {
    for (int mode : {itemIndex(SideItem::Render), itemIndex(SideItem::Scale)}) {
        chooseSideItem(w, mode);
        w.tick();
        QCOMPARE(QString::fromStdString(BrokenSceneInvariant(w.scene())), QString());
    }
}

void resizeGraphTo(const Window& w, QSize graph) {
    // The strips and the panel's bevel take 132 pixels of the width; the rows and the options
    // area 232 of the height.
    const QSize window = graph + QSize(132, 232);
    w.allowAnySize();
    w->resize(window);
    QTRY_COMPARE(w->size(), window);
}

// Both buttons held in Scale mode, the pointer moved by dy per event.
void scaleDrag(const Window& w, int events, int dy) {
    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    QPoint at(200, 100);
    move(w->iGraph, at);
    press(w->iGraph, at, Qt::LeftButton);
    press(w->iGraph, at, Qt::RightButton, both);
    for (int k = 0; k < events; ++k) {
        at.ry() += dy;
        move(w->iGraph, at, both);
    }
    release(w->iGraph, at, Qt::RightButton, Qt::LeftButton);
    release(w->iGraph, at, Qt::LeftButton);
}

// The view matrix of the refresh for these angles, reduced to one turn first.
TMatrix matrixOfReducedAngles(int64_t turn, int64_t tilt) {
    SceneState reduced;
    reduced.Turn = int32_t(turn % 360);
    reduced.Tilt = int32_t(tilt % 360);
    rebuildViewMatrix(reduced);
    return reduced.ViewMatrix;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    // A megabyte pasted into the equation field: more than an equation may be, so the status
    // row says so, the equation object never gets the text, and Return draws nothing, whatever
    // the engine would make of the part the field holds.
    void pastedMegabyte_data() {
        QTest::addColumn<QString>("piece");
        QTest::newRow("products") << "x*y+";
        QTest::newRow("groups") << "(x)+";
        QTest::newRow("digits") << "9";
        QTest::newRow("spaces") << " ";
    }
    void pastedMegabyte() {
        QFETCH(QString, piece);
        Window w;
        const std::string before = w.scene().Eq.Text;
        const QString paste = piece.repeated((1 << 20) / piece.size());
        QGuiApplication::clipboard()->setText(paste);
        w->eEq->setFocus();
        QTest::keyClick(w->eEq, Qt::Key_V, Qt::ControlModifier);
        const QString held = w->eEq->text();
        QVERIFY(held.size() > int(MaxEquationLength));
        QVERIFY(paste.startsWith(held));
        QCOMPARE(w->ReasonText(), QString("equation longer than 32767 characters, refused"));
        QCOMPARE(w.scene().Eq.Text, before);
        QTest::keyClick(w->eEq, Qt::Key_Return);
        QCOMPARE(w->windowTitle(), QString("ORVEX v0.77b"));
        QCOMPARE(w.scene().Eq.Text, before);
        w.tick();
        QCOMPARE(QString::fromStdString(BrokenSceneInvariant(w.scene())), QString());
    }

    // Every refused text turns the field red and shows its code, and what the fault is and where;
    // Draw then resamples nothing. What is accepted is drawn.
    void hostileEquations_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QString everyByte;
        for (int b = 1; b < 256; ++b)
            everyByte += QChar(b);
        QTest::newRow("10,000 nested parentheses")
            << QString(10000, '(') + "x" + QString(10000, ')') << -3
            << "more than 20 sub-expressions (the limit is 20)";
        QTest::newRow("every byte value")
            << everyByte << -2
            << "syntax error at column 1: the control character 0x01 has no meaning in an "
               "equation";
        QTest::newRow("1e5000")
            << "1e5000" << -2
            << "number out of range at column 1: the largest number is about 1.19e4932";
        QTest::newRow("1e-5000") << "1e-5000" << 0 << "";
        QTest::newRow("comma")
            << "," << -2
            << "syntax error at column 1: ',' stands only between the arguments of a function";
        QTest::newRow("empty pair")
            << "()" << -1 << "empty parentheses at column 1: nothing stands between '(' and ')'";
        QTest::newRow("a_99") << "a_99" << -2 << "syntax error at column 1: unknown name 'a_99'";
    }
    void hostileEquations() {
        QFETCH(QString, typed);
        QFETCH(int, code);
        QFETCH(QString, reason);
        Window w;
        drawEquation(w, "x*y");
        const QString caption = w->windowTitle();
        const Extended sampled = w.scene().Samples[0][3][4].P.z;
        w->eEq->setText(typed);
        QCOMPARE(w->laBeta->text(), QString::number(code));
        QCOMPARE(w->ReasonText(), reason);
        const QColor colour = w->eEq->palette().color(QPalette::Text);
        QCOMPARE(colour, code == 0 ? QColor(Qt::blue) : QColor(Qt::red));
        w->eEq->setFocus();
        QTest::keyClick(w->eEq, Qt::Key_Return);
        // An empty pair reads as an empty equation, which also clears the caption.
        if (code == 0) {
            QVERIFY(w->windowTitle() != caption);
        } else {
            QCOMPARE(w->windowTitle(), code == -1 ? QString("ORVEX v0.77b") : caption);
            QCOMPARE(double(w.scene().Samples[0][3][4].P.z), double(sampled));
        }
        paintBothModes(w);
    }

    // Unreadable text, a number beyond the range and a zero radius are refused: the value in
    // force stays and the field shows it again, which is how the page answers a refusal. A
    // center of 0 is an ordinary center.
    void viewsFieldRefusal_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        const char* names[] = {"center x", "center y", "center z",
                               "radius x", "radius y", "radius z"};
        const QStringList texts = {"0", "inf", "nan", "1e4933", ""};
        for (int field = CntX; field <= RadZ; ++field)
            for (const QString& typed : texts)
                QTest::addRow("%s, \"%s\"", names[field], qPrintable(typed)) << field << typed;
    }
    void viewsFieldRefusal() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        Window w;
        drawEquation(w, "x*y");
        const QStringList inForce = {"0.25", "-0.5", "2", "1.5", "2", "3"};
        applyViews(w, inForce);
        SceneState& s = w.scene();
        const Extended before = viewsValue(s, field);
        typeInto(viewsField(w, field), typed);
        w->tsViews->bViewsUpdate->click();
        const bool ordinaryCenter = field <= CntZ && typed == "0";
        const Extended expected = ordinaryCenter ? 0 : before;
        QCOMPARE(double(viewsValue(s, field)), double(expected));
        QCOMPARE(viewsField(w, field)->text(), shown(expected));
        QCOMPARE(double(s.Scale.x), double(s.HalfSize.x / (s.Radius.x * 2)));
        QVERIFY(std::isfinite(double(s.Scale.z)));
        paintBothModes(w);
    }

    // The option fields at the ends of their masks, applied and painted in both modes.
    void optionFieldsAtTheirEnds_data() {
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("baseSize");
        QTest::newRow("smallest") << "10"
                                  << "0";
        QTest::newRow("largest") << "99"
                                 << "9";
    }
    void optionFieldsAtTheirEnds() {
        QFETCH(QString, density);
        QFETCH(QString, baseSize);
        Window w;
        drawEquation(w, "sin(3*x)*cos(2*y)");
        w->pcOptions->setCurrentWidget(w->tsVisuals);
        // The masks overwrite digit by digit from the start, so the field is never incomplete.
        const std::pair<MaskEdit*, QString> typed[] = {{w->tsVisuals->merrGrdDns, density},
                                                       {w->tsVisuals->mewfGrdDns, density},
                                                       {w->tsVisuals->merrBaseSize, baseSize},
                                                       {w->tsVisuals->mewfBaseSize, baseSize}};
        for (const auto& [field, digits] : typed) {
            field->setFocus();
            field->setCursorPosition(0);
            QTest::keyClicks(field, digits);
        }
        w->tsVisuals->cbBasAllVis->setChecked(false);
        w->tsVisuals->bVisualsUpdate->click();
        const SceneState& s = w.scene();
        QCOMPARE(s.Options.rr.GrdDns, density.toInt());
        QCOMPARE(s.Options.wf.GrdDns, density.toInt());
        QCOMPARE(s.Options.rr.BaseSize, baseSize.toInt());
        QCOMPARE(s.Options.wf.BaseSize, baseSize.toInt());
        paintBothModes(w);
        chooseSideItem(w, itemIndex(SideItem::Render));
        w.tick();
        QVERIFY(surfaceIn(w.graph()));
    }

    // An empty graph paints nothing and divides by nothing; a huge one shows the surface.
    void extremeGraphSizes_data() {
        QTest::addColumn<QSize>("graph");
        QTest::addColumn<bool>("surfaceShown");
        QTest::newRow("0 x 0") << QSize(0, 0) << false;
        QTest::newRow("4000 x 3000") << QSize(4000, 3000) << true;
    }
    void extremeGraphSizes() {
        QFETCH(QSize, graph);
        QFETCH(bool, surfaceShown);
        Window w;
        drawEquation(w, "x*y");
        resizeGraphTo(w, graph);
        const SceneState& s = w.scene();
        QCOMPARE(QSize(s.GraphWidth, s.GraphHeight), graph);
        QCOMPARE(w.graph().size(), graph);
        paintBothModes(w);
        chooseSideItem(w, itemIndex(SideItem::Render));
        w.tick();
        QCOMPARE(surfaceIn(w.graph()), surfaceShown);
    }

    // The surface near the origin is 1e30 below a set centred there: the picture shows the
    // axes and no surface. A tiny set looks like the unit set.
    void farAndTinyDefinitionSets_data() {
        QTest::addColumn<QStringList>("views");
        QTest::addColumn<bool>("surfaceShown");
        QTest::newRow("center 1e30") << QStringList{"0", "0", "1e30", "1", "1", "1"} << false;
        QTest::newRow("all at 1e30") << QStringList{"1e30", "1e30", "1e30", "1", "1", "1"} << false;
        QTest::newRow("radius 1e-300")
            << QStringList{"0", "0", "0", "1e-300", "1e-300", "1e-300"} << true;
    }
    void farAndTinyDefinitionSets() {
        QFETCH(QStringList, views);
        QFETCH(bool, surfaceShown);
        Window w;
        // A plane, so that a set of any size shows it at the same slope.
        drawEquation(w, "x+y");
        applyViews(w, views);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(viewsField(w, k)->text(), shown(viewsValue(w.scene(), k)));
        QCOMPARE(w->tsViews->eRadX->text(), views[3] == "1" ? QString("1") : QString("1E-300"));
        paintBothModes(w);
        chooseSideItem(w, itemIndex(SideItem::Render));
        w.tick();
        QCOMPARE(surfaceIn(w.graph()), surfaceShown);
    }

    // A thousand scaling events each way: the radius shrinks by 1.1 per event and grows back,
    // the fields follow, and the picture is painted throughout.
    void scalingAThousandEventsEachWay() {
        Window w;
        drawEquation(w, "x*y");
        chooseSideItem(w, itemIndex(SideItem::Scale));
        SceneState& s = w.scene();
        QVERIFY(s.AxisSelX && s.AxisSelY && s.AxisSelZ);
        scaleDrag(w, 1000, 2);
        const Extended shrunk = std::pow(1.1L, -1000);
        QVERIFY(std::fabs(double(s.Radius.x / shrunk) - 1) < 1e-12);
        QCOMPARE(w->tsViews->eRadZ->text(), shown(s.Radius.z));
        w.tick();
        QCOMPARE(QString::fromStdString(BrokenSceneInvariant(s)), QString());
        scaleDrag(w, 1000, -2);
        QVERIFY(std::fabs(double(s.Radius.y) - 1) < 1e-12);
        QCOMPARE(w->tsViews->eRadY->text(), QString("1"));
        QCOMPARE(double(s.RestRadius.y), double(s.Radius.y));
        w.tick();
        QCOMPARE(QString::fromStdString(BrokenSceneInvariant(s)), QString());
    }

    // At the ends of the number range a scaling step that would reach 0 or leave the range is
    // not taken: the radius keeps its last value.
    void scalingStopsAtTheEndsOfTheRange_data() {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<int>("dy");
        QTest::newRow("down to nothing") << "1e-4950" << 2;
        QTest::newRow("up to infinity") << "1e4932" << -2;
    }
    void scalingStopsAtTheEndsOfTheRange() {
        QFETCH(QString, radius);
        QFETCH(int, dy);
        Window w;
        drawEquation(w, "x*y");
        applyViews(w, {"0", "0", "0", radius, radius, radius});
        SceneState& s = w.scene();
        QVERIFY(s.Radius.x != 0 && std::isfinite(s.Radius.x));
        chooseSideItem(w, itemIndex(SideItem::Scale));
        scaleDrag(w, 40, dy);
        QVERIFY(s.Radius.x != 0 && std::isfinite(s.Radius.x));
        QCOMPARE(w->tsViews->eRadX->text(), shown(s.Radius.x));
        paintBothModes(w);
    }

    // A radius whose double leaves the number range gives the graph no scale: Center mode then
    // neither moves the center nor reads out a coordinate, instead of making them infinite or
    // not a number.
    void centerModeWithoutAScale() {
        Window w;
        drawEquation(w, "x*y");
        applyViews(w, {"0.5", "0", "0", "1e4932", "1e4932", "1e4932"});
        SceneState& s = w.scene();
        QCOMPARE(double(s.Scale.x), 0.0);
        chooseSideItem(w, itemIndex(SideItem::Center));
        for (int view :
             {itemIndex(PresetView::XY), itemIndex(PresetView::YZ), itemIndex(PresetView::XZ)}) {
            chooseView(w, view);
            w.tick();
            for (QPoint at : {QPoint(s.GraphWidth / 2, s.GraphHeight / 2), QPoint(10, 20)}) {
                move(w->iGraph, at);
                click(w->iGraph, at);
            }
            QCOMPARE(double(s.Center.x), 0.5);
            QCOMPARE(double(s.Center.y), 0.0);
            QCOMPARE(double(s.Center.z), 0.0);
            QCOMPARE(w->tsViews->eCntX->text(), QString("0.5"));
            QVERIFY(!w->laX->text().contains("NAN") && !w->laX->text().contains("INF"));
        }
        paintBothModes(w);
    }

    // Long drags leave the angles wherever the steps took them; however far, a step turns the
    // view by its own size and never wraps past the integer range to some other view.
    void rotationByLargeSteps_data() {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("dx");
        QTest::newRow("rightwards near the bottom") << INT_MIN + 1000 << 4000;
        QTest::newRow("leftwards near the top") << INT_MAX - 1000 << -4000;
        QTest::newRow("rightwards from 0") << 0 << 4000;
    }
    void rotationByLargeSteps() {
        QFETCH(int, turn);
        QFETCH(int, dx);
        Window w;
        drawEquation(w, "x*y");
        SceneState& s = w.scene();
        // Where a run of about a million such drags leaves the angle.
        s.Turn = turn;
        const QPoint from(300, 100);
        move(w->iGraph, from);
        press(w->iGraph, from, Qt::LeftButton);
        int64_t expected = turn;
        QPoint at = from;
        for (int step = 0; step < 3; ++step) {
            at.rx() += step % 2 == 0 ? dx : -dx / 2;
            const int64_t half = std::abs(dx / (step % 2 == 0 ? 2 : 4));
            const int64_t before = s.Turn;
            move(w->iGraph, at, Qt::LeftButton);
            const bool right = step % 2 == 0 ? dx > 0 : dx < 0;
            expected = right ? (before >= 5 ? before - half : before + 360 - half)
                             : (before < 355 ? before + half : before + half - 360);
            QCOMPARE(((int64_t(s.Turn) - expected) % 360 + 360) % 360, int64_t(0));
        }
        release(w->iGraph, at);
        w.tick();
        const TMatrix want = matrixOfReducedAngles(expected, s.Tilt);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY(std::fabs(double(s.ViewMatrix.m[r][c] - want.m[r][c])) < 1e-9);
        paintBothModes(w);
    }
};

REGISTER_WINDOW_TEST(HostileInputTest);
#include "HostileInputTest.moc"
