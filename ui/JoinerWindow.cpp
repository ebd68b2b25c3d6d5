#include "JoinerWindow.h"

namespace kvo::ui {

JoinerWindow::JoinerWindow() {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace kvo::ui
