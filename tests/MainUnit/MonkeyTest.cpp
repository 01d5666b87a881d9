// A seeded stream of random user events against the real window: keys into every field, clicks
// and drags with random buttons and Shift on the graph and the strips, button clicks, page
// switches, resizes and timer ticks. After every event the scene must keep its invariants.

#include "MainUnit/widgets/MaskEdit.h"
#include "MainUnit/widgets/SpinButton.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "support/SceneInvariants.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <random>
#include <vector>

namespace {

// Each seed row plays this many events on one window, and both checks run after every event, so
// raising it lengthens the test twice over: two rows make 60000 events.
constexpr int Events = 30000;

// Every choice comes from the one generator through pick(), so the seed and the order of the draws
// decide the whole stream. Adding, removing or reordering a draw changes everything after it, and
// a failure noted by seed and event number no longer replays.
class Monkey {
public:
    // Only a reference to the window is kept, so the window has to outlive the monkey.
    Monkey(const Window& w, uint32_t seed) : w_(w), random_(seed) {}

    // One random event; returns what it was, for the failure message.
    QString act() {
        // The cases are weights out of 12: three for keys, three for the graph, one each for the
        // strips, the controls and the pages. Case 9 resizes once in 20, which is 1 in 240 events
        // or about 125 in a run of 30000; the rest are ticks.
        switch (pick(12)) {
        case 0:
        case 1:
        case 2:
            return typeKey();
        case 3:
        case 4:
        case 5:
            return mouseOn(w_->iGraph, true);
        case 6:
            // A strip gets only presses and moves, so a button pressed here stays in held_ until a
            // release of the same button is drawn for the graph.
            return mouseOn(pick(2) == 0 ? w_->iSideMenu : w_->iViewsMenu, false);
        case 7:
            return clickControl();
        case 8:
            return switchPage();
        case 9:
            return pick(20) == 0 ? resize() : tick();
        default:
            return tick();
        }
    }

private:
    // The distribution includes both ends, hence n - 1: pick(3) gives 0, 1 or 2. n must be at
    // least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QString typeKey() {
        // Built anew on each call, unlike the static tables below, because the pointers belong to
        // this window and the next seed row has another. The equation field is listed three times
        // to get 3 of the 13 chances.
        const std::vector<QWidget*> fields = {w_->eEq,
                                              w_->eEq,
                                              w_->eEq,
                                              w_->tsViews->eCntX,
                                              w_->tsViews->eCntY,
                                              w_->tsViews->eCntZ,
                                              w_->tsViews->eRadX,
                                              w_->tsViews->eRadY,
                                              w_->tsViews->eRadZ,
                                              w_->tsVisuals->merrGrdDns,
                                              w_->tsVisuals->mewfGrdDns,
                                              w_->tsVisuals->merrBaseSize,
                                              w_->tsVisuals->mewfBaseSize};
        // Keep the letter "c" out of this set: the caption check at the end of the test relies on
        // the monkey being unable to type it.
        static const QString characters = QStringLiteral("0123456789.,+-*/^()xye#sinlogpwr ");
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                       Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                       Qt::Key_Return,    Qt::Key_Tab,    Qt::Key_Up,
                                       Qt::Key_Down,      Qt::Key_Escape, Qt::Key_A};
        QWidget* field = fields[size_t(pick(int(fields.size())))];
        // The key goes straight to the widget it is given, so the focus is moved by hand. It
        // matters to brokenFieldState, which excuses an unfinished number only in the field that
        // has the focus.
        field->setFocus();
        if (pick(3) == 0) {
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            // Ctrl+A selects everything, so that the next keys replace the text.
            const Qt::KeyboardModifiers mods = key == Qt::Key_A ? Qt::ControlModifier
                                               : pick(4) == 0   ? Qt::ShiftModifier
                                                                : Qt::NoModifier;
            QTest::keyClick(field, key, mods);
            return QStringLiteral("key %1 into %2").arg(int(key)).arg(field->objectName());
        }
        const QChar c = characters[pick(int(characters.size()))];
        QTest::keyClicks(field, QString(c));
        return QStringLiteral("'%1' into %2").arg(c).arg(field->objectName());
    }

    QPoint somewhereOn(QWidget* widget) {
        // Mostly inside, sometimes beyond the edges, as a drag that leaves the widget is.
        const int w = qMax(widget->width(), 1);
        const int h = qMax(widget->height(), 1);
        // Reaches up to 100 pixels past each edge: for a width of 568, x runs from -100 to 667. A
        // widget narrower than 200 pixels is therefore missed more often than hit.
        return {pick(w + 200) - 100, pick(h + 200) - 100};
    }

    QString mouseOn(ImageView* view, bool graph) {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton};
        const QPoint at = somewhereOn(view);
        const Qt::KeyboardModifiers mods = pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        const Qt::MouseButton button = buttons[pick(2)];
        // The strips draw from the first two cases only; release, double click and drag are for
        // the graph.
        switch (pick(graph ? 5 : 2)) {
        case 0:
            // Qt counts the pressed button among the buttons held during a press, so it is added
            // before the event is sent. Pressing one that is already held leaves the set as it
            // was.
            held_ |= button;
            press(view, at, button, held_, mods);
            return QStringLiteral("press %1 at %2,%3").arg(button).arg(at.x()).arg(at.y());
        case 1:
            move(view, at, held_, mods);
            return QStringLiteral("move at %1,%2").arg(at.x()).arg(at.y());
        case 2:
            // The mirror of the press: a release event no longer lists its own button. The button
            // may never have been pressed, so the graph also meets releases without a press.
            held_ &= ~Qt::MouseButtons(button);
            release(view, at, button, held_);
            return QStringLiteral("release %1 at %2,%3").arg(button).arg(at.x()).arg(at.y());
        case 3: {
            // Comes alone, without the press and releases a real double click has around it. The
            // button is added for this event only and held_ stays unchanged, so later moves do not
            // carry it.
            QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at),
                              view->mapToGlobal(QPointF(at)), button, held_ | button, mods);
            QCoreApplication::sendEvent(view, &event);
            return QStringLiteral("double click at %1,%2").arg(at.x()).arg(at.y());
        }
        // The random offset of up to 4 pixels each way is multiplied by k, so the path starts
        // exactly at the point and strays up to 36 pixels by the last step. With nothing held it
        // is mere hovering.
        default:
            // A drag of many small steps, as a hand makes it.
            for (int k = 0; k < 10; ++k)
                move(view, at + QPoint(pick(9) - 4, pick(9) - 4) * k, held_, mods);
            return QStringLiteral("drag from %1,%2").arg(at.x()).arg(at.y());
        }
    }

    QString clickControl() {
        const std::vector<QAbstractButton*> controls = {w_->bDraw,
                                                        w_->bFoldOptions,
                                                        w_->tsViews->bViewsUpdate,
                                                        w_->tsVisuals->bVisualsUpdate,
                                                        w_->tsEq->bIntegrate,
                                                        w_->tsVisuals->cbrrColDifVal,
                                                        w_->tsVisuals->cbrrShwPosVal,
                                                        w_->tsVisuals->cbrrShwNegVal,
                                                        w_->tsVisuals->cbrrShwDefSet,
                                                        w_->tsVisuals->cbBasAllVis,
                                                        w_->tsVisuals->cbShwPrg,
                                                        w_->tsVisuals->cbwfColDifVal,
                                                        w_->tsVisuals->cbwfShwPosVal,
                                                        w_->tsVisuals->cbwfShwNegVal,
                                                        w_->tsVisuals->cbwfShwDefSet,
                                                        w_->tsVisuals->cbwfShwRngBox,
                                                        w_->tsVisuals->rbRender,
                                                        w_->tsVisuals->rbWireframe};
        // The 4 extra numbers stand for the spin buttons and must match the length of the array
        // below. With 18 controls, 0 to 17 click a control and 20 becomes spins[2], sbwfBaseSize.
        const int k = pick(int(controls.size()) + 4);
        if (k >= int(controls.size())) {
            SpinButton* spins[] = {w_->tsVisuals->sbrrBaseSize, w_->tsVisuals->sbrrGrdDns,
                                   w_->tsVisuals->sbwfBaseSize, w_->tsVisuals->sbwfGrdDns};
            SpinButton* spin = spins[k - int(controls.size())];
            const bool up = pick(2) == 0;
            (up ? spin->upButton() : spin->downButton())->click();
            return QStringLiteral("spin %1 %2")
                .arg(k - int(controls.size()))
                .arg(up ? "up" : "down");
        }
        controls[size_t(k)]->click();
        return QStringLiteral("click %1").arg(controls[size_t(k)]->objectName());
    }

    QString switchPage() {
        const int page = pick(3);
        w_->pcOptions->setCurrentIndex(page);
        // Where the tabs take the focus, no option field has it any longer, so a number left half
        // typed must be settled before the next check.
        w_->pcOptions->setFocus();
        return QStringLiteral("page %1").arg(page);
    }

    QString resize() {
        const QSize size(60 + pick(1200), 100 + pick(900));
        // Comes before the resize because the window has a minimum size of its own, while the
        // sizes drawn here go down to 60 x 100.
        w_.allowAnySize();
        w_->resize(size);
        QCoreApplication::processEvents();
        return QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
    }

    QString tick() {
        w_.tick();
        return QStringLiteral("tick");
    }

    // The const covers the fixture alone; the widgets reached through -> can still be changed.
    const Window& w_;
    std::mt19937 random_;
    // Lasts from event to event, so a press can be followed by keys, ticks or a page switch before
    // its button is released.
    Qt::MouseButtons held_ = Qt::NoButton;
};

// An option field holds a complete number within its range, except the one being edited, which
// may hold anything as long as it is shown in red.
QString brokenFieldState(const Window& w) {
    const struct {
        MaskEdit* field;
        int low;
        int high;
    } fields[] = {{w->tsVisuals->merrGrdDns, MinGridDensity, MaxGridDensity},
                  {w->tsVisuals->mewfGrdDns, MinGridDensity, MaxGridDensity},
                  {w->tsVisuals->merrBaseSize, 0, MaxBaseSize},
                  {w->tsVisuals->mewfBaseSize, 0, MaxBaseSize}};
    for (const auto& f : fields) {
        const QString text = f.field->maskedText();
        // A blank left in the mask makes the number incomplete, even if value() alone would fall
        // within the range.
        const bool applicable = !text.contains(QLatin1Char(' ')) && f.field->value() >= f.low &&
                                f.field->value() <= f.high;
        const bool red = f.field->palette().color(QPalette::Text) == Qt::red;
        // The first half catches a good number in red and a bad one not in red; the second catches
        // a bad one without the focus, red or not. A red field with a blank passes while edited
        // and is reported once the focus has gone.
        if (applicable == red || (!applicable && !f.field->hasFocus()))
            return f.field->objectName() + " holds \"" + text + "\"" + (red ? " in red" : "");
    }
    // An empty string means that all four fields are in order.
    return {};
}

// Names for the failure messages, so that an event names the control it went to.
void nameControls(const Window& w) {
    w->eEq->setObjectName("eEq");
    w->tsViews->eCntX->setObjectName("eCntX");
    w->tsViews->eCntY->setObjectName("eCntY");
    w->tsViews->eCntZ->setObjectName("eCntZ");
    w->tsViews->eRadX->setObjectName("eRadX");
    w->tsViews->eRadY->setObjectName("eRadY");
    w->tsViews->eRadZ->setObjectName("eRadZ");
    w->tsVisuals->merrGrdDns->setObjectName("merrGrdDns");
    w->tsVisuals->mewfGrdDns->setObjectName("mewfGrdDns");
    w->tsVisuals->merrBaseSize->setObjectName("merrBaseSize");
    w->tsVisuals->mewfBaseSize->setObjectName("mewfBaseSize");
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomEventsKeepTheSceneValid_data() {
        QTest::addColumn<uint>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2024") << 2024u;
    }
    void randomEventsKeepTheSceneValid() {
        QFETCH(uint, seed);
        Window w;
        nameControls(w);
        Monkey monkey(w, seed);
        for (int event = 0; event < Events; ++event) {
            const QString what = monkey.act();
            QString broken = QString::fromStdString(BrokenSceneInvariant(w.scene()));
            if (broken.isEmpty())
                broken = brokenFieldState(w);
            // QFAIL leaves the function, so the first broken event ends this seed's run and later
            // damage cannot hide its cause.
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("event %1 (%2): %3").arg(event).arg(what, broken)));
        }
        // The window still answers: Enter draws the equation, and the caption names it. The
        // monkey types no "c", so no caption of its own can pass for this one.
        w->resize(700, 530);
        typeEquation(w, "cos(x)*y");
        QTest::keyClick(w->eEq, Qt::Key_Return);
        // The caption shows the equation in the program's own form, with signs and capitals added,
        // so a mere echo of the typed text would not pass.
        QCOMPARE(w->windowTitle(), QStringLiteral("ORVEX v0.77b, z=+(COS(+x)*y)"));
    }
};

REGISTER_WINDOW_TEST(MonkeyTest);
#include "MonkeyTest.moc"
