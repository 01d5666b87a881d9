/*
 * Answers the strip's tooltip events from a callback that maps a point to a tip, and passes other
 * events on.
 */
#include "MainUnit/widgets/StripToolTips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

StripToolTips::StripToolTips(QWidget* strip, TipAt tipAt)
    : QObject(strip), strip_(strip), tipAt_(std::move(tipAt)) {
    strip->installEventFilter(this);
}

bool StripToolTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched != strip_ || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<Tip> tip = tipAt_(help->pos()))
        QToolTip::showText(help->globalPos(), tip->Text, strip_, tip->Icon);
    else
        QToolTip::hideText();
    // Consumed even with no tip, so the strip's own tooltip handling stays out.
    return true;
}
