// Up and Down in the equation field walk through the equations drawn lately.

#include "MainUnit/TForm1.h"

#include <QKeyEvent>
#include <QLineEdit>

// The field shows the entry, checked as any edit is; Draw is still the user's to press. At either
// end of the walk the text stays as it is. Returns whether the key was one of the walk's.
bool TForm1::WalkHistory(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (held != Qt::NoModifier || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down))
        return false;
    const std::string shown = eEq->text().toStdString();
    const std::optional<std::string> next =
        key.key() == Qt::Key_Up ? history_.Older(shown) : history_.Newer(shown);
    if (next)
        eEq->setText(QString::fromStdString(*next));
    return true;
}
