#include "AboutBox.h"

namespace kvo::ui {

AboutBox::AboutBox() {
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace kvo::ui
