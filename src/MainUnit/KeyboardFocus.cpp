// The keyboard and focus plumbing that a plain window lacks: a key handler that sees every key
// first, a default button that Enter presses while a field of its group has the focus, and the
// refresh of the options area when the focus comes into it.

#include "MainUnit/TForm1.h"
#include "MainUnit/pages/ViewsPage.h"
#include "MainUnit/pages/VisualsPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isAltCharacter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::ShiftModifier;
    return held == Qt::AltModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
}

bool isInside(const QWidget* widget, const QWidget* area) {
    return widget != nullptr && (widget == area || area->isAncestorOf(widget));
}

} // namespace

// The control of this window that a key reaches. On an X server without a window manager the
// window under the pointer takes the keys without ever being told that it is active: the
// application then names no focus widget, and the keys go to the window's own focus child.
bool TForm1::TakesKeysAt(const QObject* watched) const {
    if (!watched->isWidgetType() || static_cast<const QWidget*>(watched)->window() != this)
        return false;
    const QWidget* focused = QApplication::focusWidget();
    return watched == (focused != nullptr ? focused : focusWidget());
}

// Without activation no focus change is ever announced, so the default button follows the key's
// control here; and the window asks to be active, so that its shortcuts and Tab work from the
// next key on.
void TForm1::FollowInactiveFocus(QWidget* target) {
    if (QApplication::focusWidget() != nullptr)
        return;
    if (QPushButton* button = DefaultButtonFor(target))
        SetDefaultButton(button);
    else if (defaultButton_ != nullptr)
        ClearDefaultButton(defaultButton_);
    activateWindow();
}

// Enter presses the default button of the field that has the focus, as in a dialog; the other
// keys, and Enter without a default button, go on to the focused control.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (IsTakeRewriteEvent(watched, event) && TakeRewrite())
        return true;
    if (event->type() != QEvent::KeyPress || !TakesKeysAt(watched))
        return QWidget::eventFilter(watched, event);
    FollowInactiveFocus(static_cast<QWidget*>(watched));
    auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(key->key(), key->modifiers());
    if (watched == eEq && WalkHistory(*key))
        return true;
    if (isEnterKey(key->key()) && defaultButton_ != nullptr && defaultButton_->isVisible() &&
        defaultButton_->isEnabled()) {
        defaultButton_->click();
        return true;
    }
    // Alt with a character is an accelerator in this window, never typing: a field keeps its
    // text when Alt+G takes the focus elsewhere or Alt meets a letter that no caption claims.
    if (isAltCharacter(*key))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The accelerators of the Visuals page's labels, while the page is shown. The key goes on to the
// focused control as well.
void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // A page's key while the pages are folded away (their tabs hidden, so their keys reach no
    // one) brings them back with that page.
    if (optionsFolded_ && modifiers == Qt::AltModifier)
        for (int tab = 0; tab < pcOptions->count(); ++tab)
            if (QKeySequence::mnemonic(pcOptions->tabText(tab)) == QKeySequence(Qt::ALT | key)) {
                SetOptionsFolded(false);
                pcOptions->setCurrentIndex(tab);
                return;
            }
    if (modifiers.testFlag(Qt::AltModifier) && pcOptions->currentWidget() == tsVisuals)
        tsVisuals->TakeLabelAccelerator(key);
}

void TForm1::SetDefaultButton(QPushButton* button) {
    if (defaultButton_ != nullptr)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    button->setDefault(true);
}

void TForm1::ClearDefaultButton(QPushButton* button) {
    button->setDefault(false);
    if (defaultButton_ == button)
        defaultButton_ = nullptr;
}

QPushButton* TForm1::DefaultButtonFor(const QWidget* field) const {
    if (field == nullptr)
        return nullptr;
    if (field == eEq)
        return bDraw;
    if (QPushButton* button = tsViews->DefaultButtonFor(field))
        return button;
    return tsVisuals->DefaultButtonFor(field);
}

// The fields of both option pages show what is in force; typing not yet applied is dropped.
void TForm1::pcOptionsEnter() {
    tsVisuals->ShowFieldsInForce();
    tsViews->ShowInForce();
}

// Leaving a field ends its default button, entering one starts it; in between, the options
// area is refreshed when the focus comes into it from elsewhere in the window.
void TForm1::FocusChanged(QWidget* old, QWidget* now) {
    if (QPushButton* button = DefaultButtonFor(old))
        ClearDefaultButton(button);
    if (old != nullptr && old->window() == this && !isInside(old, pcOptions) &&
        isInside(now, pcOptions))
        pcOptionsEnter();
    if (QPushButton* button = DefaultButtonFor(now))
        SetDefaultButton(button);
}
