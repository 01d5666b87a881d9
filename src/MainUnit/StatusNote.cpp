/*
 * Fits a message into one or two lines of given pixel widths, measured with the caller's font
 * metrics. The split fills the first line word by word and hands the remainder to the one-line
 * fitting, which shortens a path before it cuts the end of the text.
 */
#include "MainUnit/StatusNote.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

// The longest word of the line that names a file or folder; -1 when none does.
qsizetype longestPath(const QStringList& words) {
    qsizetype found = -1;
    for (qsizetype k = 0; k < words.size(); ++k)
        if (words[k].contains(QLatin1Char('/')) &&
            (found < 0 || words[k].size() > words[found].size()))
            found = k;
    return found;
}

} // namespace

QString fitStatusNote(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QStringList words = text.split(QLatin1Char(' '));
    if (const qsizetype path = longestPath(words); path >= 0) {
        const QString whole = words[path];
        words[path].clear();
        // The emptied word keeps its blanks on both sides, so they are counted here: with a width
        // of 200 and 140 for the rest, the path gets 60.
        const int rest = metrics.horizontalAdvance(words.join(QLatin1Char(' ')));
        words[path] = metrics.elidedText(whole, Qt::ElideMiddle, width - rest);
        const QString shortened = words.join(QLatin1Char(' '));
        // A path cut down to a lone ellipsis tells nothing, so the end of the whole text is cut
        // instead.
        if (words[path].size() > 1 && metrics.horizontalAdvance(shortened) <= width)
            return shortened;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

StatusNoteLines splitStatusNote(const QString& text, const QFontMetrics& metrics, int firstWidth,
                                int secondWidth) {
    if (metrics.horizontalAdvance(text) <= firstWidth)
        return {text, QString()};
    const QStringList words = text.split(QLatin1Char(' '));
    // When even the first word is too wide, this stays 0 and the whole text moves to the second
    // line.
    qsizetype taken = 0;
    QString first;
    while (taken < words.size()) {
        const QString longer = taken == 0 ? words[0] : first + QLatin1Char(' ') + words[taken];
        if (metrics.horizontalAdvance(longer) > firstWidth)
            break;
        first = longer;
        ++taken;
    }
    const QString rest = words.mid(taken).join(QLatin1Char(' '));
    return {first, fitStatusNote(rest, metrics, secondWidth)};
}
