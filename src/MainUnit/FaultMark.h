#pragma once

#include <QColor>
#include <cstddef>

class QLineEdit;

// The background behind the character a refused equation is faulted at.
inline const QColor FaultMarkColour(255, 214, 102);

// Marks one character of the field, given by its column (from 1, in characters, as the engine
// counts them), with the fault background; 0, or a column beyond the text, takes the mark away.
// The mark is laid out with the text, so it stays on its character when the field scrolls; it
// belongs to the text it was made for, so call this again after every change of the text.
void markFaultColumn(QLineEdit* field, std::size_t column);
