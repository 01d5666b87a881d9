// The rewrite of a refused equation that the status row offers, taken by a key or a click.

#include "MainUnit/TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Named in texts::RewriteOffer. Not Tab, which moves the focus.
constexpr Qt::Key takeRewriteKey = Qt::Key_F2;

} // namespace

// The key while any control of the window has the focus, or a left click on the status row.
bool TForm1::IsTakeRewriteEvent(const QObject* watched, const QEvent* event) const {
    if (event->type() == QEvent::MouseButtonPress)
        return (watched == laReason || watched == laReasonMore) &&
               static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget() ||
        static_cast<const QWidget*>(watched)->window() != this)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == takeRewriteKey && key->modifiers() == Qt::NoModifier;
}

// One edit of the field, so that its undo brings the typed text back; the edit is checked as
// any other.
bool TForm1::TakeRewrite() {
    if (!offeredRewrite_)
        return false;
    const QString rewrite = QString::fromStdString(*offeredRewrite_);
    eEq->selectAll();
    eEq->insert(rewrite);
    return true;
}
