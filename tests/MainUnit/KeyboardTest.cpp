// The window from the keyboard alone: Tab reaches every control, the graph and both icon strips
// included, each with a name; the strips choose with the arrow keys and Space or Enter; a control
// reached by a key shows where the focus is.

#include "TestRegistry.h"
#include "WindowFixture.h"
#include "model/PresetViews.h"

#include <QAccessible>
#include <QPushButton>

namespace {

// Presses Tab from the focused control until `target` has the focus; false when a whole round
// of the window passes without reaching it.
bool tabTo(QWidget* target) {
    for (int k = 0; k < 80 && QApplication::focusWidget() != target; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

void pressKeys(const QString& keys) {
    for (const QChar key : keys) {
        const Qt::Key code = key == 'd'   ? Qt::Key_Down
                             : key == 'u' ? Qt::Key_Up
                             : key == 's' ? Qt::Key_Space
                                          : Qt::Key_Return;
        QTest::keyClick(QApplication::focusWidget(), code);
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // One round of Tab from the equation field meets the graph and both strips, and every
    // control it meets has a name that a screen reader can say, the integration button too.
    void tabReachesEveryControlByName() {
        Window w;
        QList<QWidget*> visited;
        for (int k = 0; k < 80 && !visited.contains(QApplication::focusWidget()); ++k) {
            visited << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), w->eEq);
        for (QWidget* control :
             {static_cast<QWidget*>(w->iSideMenu), static_cast<QWidget*>(w->iGraph),
              static_cast<QWidget*>(w->iViewsMenu), static_cast<QWidget*>(w->tsEq->bIntegrate)})
            QVERIFY2(visited.contains(control), qPrintable(control->metaObject()->className()));
        // The drawing panel from left to right.
        const qsizetype side = visited.indexOf(w->iSideMenu);
        QCOMPARE(visited.mid(side, 3), (QList<QWidget*>{w->iSideMenu, w->iGraph, w->iViewsMenu}));
        for (QWidget* control : visited)
            QVERIFY2(!accessibleName(control).isEmpty(),
                     qPrintable(QString::fromLatin1(control->metaObject()->className()) + " " +
                                control->objectName()));
        QVERIFY(!w->tsEq->bIntegrate->toolTip().isEmpty());
    }

    // Keys: d Down, u Up, s Space, r Return. The cursor starts on the selected icon and stops
    // at the ends of the strip.
    void theStripsChooseFromTheKeyboard_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("selected");
        QTest::newRow("scale to center") << false << "ds" << itemIndex(SideItem::Center);
        QTest::newRow("up past the first") << false << "uuuur" << itemIndex(SideItem::Render);
        QTest::newRow("down past the last") << false << "ddddds" << itemIndex(SideItem::About);
        QTest::newRow("moving alone chooses nothing") << false << "u" << itemIndex(SideItem::Scale);
        QTest::newRow("xz to xy") << true << "uus" << itemIndex(PresetView::XY);
        QTest::newRow("xz to yz") << true << "ur" << itemIndex(PresetView::YZ);
        QTest::newRow("xz to three-quarter") << true << "ds" << itemIndex(PresetView::Oblique);
        QTest::newRow("down past the last view")
            << true << "dddr" << itemIndex(PresetView::Oblique);
    }
    void theStripsChooseFromTheKeyboard() {
        QFETCH(bool, right);
        QFETCH(QString, keys);
        QFETCH(int, selected);
        Window w;
        SceneState& s = w.scene();
        QVERIFY(tabTo(right ? w->iViewsMenu : w->iSideMenu));
        pressKeys(keys);
        w.tick();
        if (right) {
            QCOMPARE(s.ViewsMenu.Selected, selected);
            QCOMPARE(s.Tilt, PresetViewTable[selected].Tilt);
            QCOMPARE(s.Turn, PresetViewTable[selected].Turn);
        } else {
            QCOMPARE(s.SideMenu.Selected, selected);
        }
        QCOMPARE(QApplication::focusWidget(), right ? w->iViewsMenu : w->iSideMenu);
    }

    // The focus frame is the screen's alone: the graph's bitmap stays the picture, and a click,
    // which a mouse user makes, shows no frame.
    void aKeyShowsTheFocusAndAClickDoesNot() {
        Window w;
        w.tick();
        const QImage picture = w.graph().copy();
        QVERIFY(tabTo(w->iGraph));
        QVERIFY(w->iGraph->showsFocusMark());
        QVERIFY(w->iGraph->grab().toImage().convertToFormat(picture.format()) != picture);
        QCOMPARE(w.graph(), picture);
        QTest::keyClick(w->iGraph, Qt::Key_Left);
        QVERIFY(w.scene().NeedRotate);

        w->eEq->setFocus();
        QTest::mouseClick(w->iGraph, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w->iGraph->hasFocus());
        QVERIFY(!w->iGraph->showsFocusMark());
        QCOMPARE(w->iGraph->grab().toImage().convertToFormat(picture.format()), w.graph());
    }
};

REGISTER_WINDOW_TEST(KeyboardTest);
#include "KeyboardTest.moc"
