#include "ButtonClosedDialog.h"

#include <QKeyEvent>

namespace kvo::ui {

void ButtonClosedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

} // namespace kvo::ui
