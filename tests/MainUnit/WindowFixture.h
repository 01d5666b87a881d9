#pragma once

// Drives the real window the way a user does: through mouse and key events sent to its
// controls. Mouse events are built by hand and sent with sendEvent, so every path of the
// widget's own event handling runs.

#include "MainUnit/TForm1.h"
#include "MainUnit/pages/EquationPage.h"
#include "MainUnit/pages/ViewsPage.h"
#include "MainUnit/pages/VisualsPage.h"
#include "MainUnit/widgets/ImageView.h"
#include "model/SceneState.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <memory>

// A window fresh from start-up, shown and active, so that focus and shortcuts behave as on a
// desktop.
struct Window {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    Window() {
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active");
    }

    TForm1* operator->() const { return form.get(); }
    SceneState& scene() const { return form->Scene(); }
    // Lets the test make the window smaller than a user can, down to nothing.
    void allowAnySize() const { form->setMinimumSize(0, 0); }
    // One tick of the refresh timer.
    void tick() const { form->Timer1Timer(); }
    const QImage& graph() const { return *form->iGraph->bitmap(); }
};

inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

// held: the buttons down after the press, the pressed one included.
inline void press(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = {}) {
    sendMouse(widget, QEvent::MouseButtonPress, at, button, held, modifiers);
}

inline void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
    press(widget, at, button, button, modifiers);
}

inline void move(QWidget* widget, QPoint to, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers modifiers = {}) {
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, held, modifiers);
}

// held: the buttons still down after the release.
inline void release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::MouseButtons held = Qt::NoButton) {
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, held);
}

inline void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
    press(widget, at, button, modifiers);
    release(widget, at, button);
}

// The middle of an icon of the left strip (24 x 24 icons, 30 pixels apart from y = 10).
inline QPoint sideItem(int item) {
    return {6 + 12, 10 + 30 * item + 12};
}
// The middle of an icon of the right strip (16 x 9 icons, 20 pixels apart from y = 10).
inline QPoint viewItem(int item) {
    return {6 + 8, 10 + 20 * item + 4};
}

inline void chooseSideItem(const Window& w, int item) {
    click(w->iSideMenu, sideItem(item));
}
inline void chooseView(const Window& w, int item) {
    click(w->iViewsMenu, viewItem(item));
}

// Replaces the text of the equation field by typing over it, as the user would: the first key
// replaces the selected old text, so the field is never empty on the way.
inline void typeEquation(const Window& w, const QString& text) {
    w->eEq->setFocus();
    w->eEq->selectAll();
    if (text.isEmpty())
        QTest::keyClick(w->eEq, Qt::Key_Delete);
    QTest::keyClicks(w->eEq, text);
}

// The status note as the user reads it: the row and, when shown, the line below it.
inline QString shownNote(const TForm1* form) {
    QString shown = form->laReason->text();
    if (form->laReasonMore->isVisible())
        shown += QLatin1Char(' ') + form->laReasonMore->text();
    return shown;
}

inline QPoint at(const TScreenPoint& p) {
    return {p.X, p.Y};
}
