#pragma once

#include <QString>

class QFontMetrics;

// A line of the status row in `width` pixels. A line that is too long loses the middle of the
// path it names (its longest word with a "/"), so that what it says about the path stays whole;
// a line without a path, or one that is too long even so, loses its end.
[[nodiscard]] QString fitStatusNote(const QString& text, const QFontMetrics& metrics, int width);

// A note in the status row and, when it does not fit there, on a second line below.
struct StatusNoteLines {
    QString First;
    QString Second; // empty while the note fits the row
};

// The note in `firstWidth` pixels of the row and, where it is longer, on a second line of
// `secondWidth`. The break falls between words, as many as fit on the row; the rest is fitted
// to the second line as one line of the row would be, so that a path gives way before what is
// said about it. The two lines joined by a blank are the whole note whenever they hold it.
[[nodiscard]] StatusNoteLines splitStatusNote(const QString& text, const QFontMetrics& metrics,
                                              int firstWidth, int secondWidth);
