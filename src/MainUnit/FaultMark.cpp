#include "MainUnit/FaultMark.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>

namespace {

// A character outside the basic plane takes two code units of a QString.
int unitsOfCharacterAt(const QString& text, int index) {
    return text[index].isHighSurrogate() && index + 1 < text.size() &&
                   text[index + 1].isLowSurrogate()
               ? 2
               : 1;
}

} // namespace

void markFaultColumn(QLineEdit* field, std::size_t column) {
    const QString text = field->text();
    int index = 0;
    for (std::size_t c = 1; c < column && index < text.size(); ++c)
        index += unitsOfCharacterAt(text, index);
    // A line edit takes formats for ranges of its text only from an input method; an event with
    // nothing to insert sets them without touching the text, the cursor or the selection. Its
    // ranges count from the cursor.
    QList<QInputMethodEvent::Attribute> formats;
    if (column > 0 && index < text.size()) {
        QTextCharFormat mark;
        mark.setBackground(FaultMarkColour);
        formats.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                    index - field->cursorPosition(),
                                                    unitsOfCharacterAt(text, index), mark));
    }
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(field, &event);
}
