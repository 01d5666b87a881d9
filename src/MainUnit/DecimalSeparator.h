#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>

// The decimal mark that numbers shown in the widget take: its locale's, when that is one ASCII
// character, else a point. A widget follows its window's locale unless given its own.
inline char decimalSeparatorOf(const QWidget& widget) {
    const QString point = widget.locale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
}
