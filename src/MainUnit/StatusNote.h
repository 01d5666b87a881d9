#pragma once

#include <QString>

class QFontMetrics;

// A line of the status row in `width` pixels. A line that is too long loses the middle of the
// path it names (its longest word with a "/"), so that what it says about the path stays whole;
// a line without a path, or one that is too long even so, loses its end.
[[nodiscard]] QString fitStatusNote(const QString& text, const QFontMetrics& metrics, int width);
