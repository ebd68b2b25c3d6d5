#include "Unit4.h"

namespace kvo::ui {

TForm4::TForm4() {
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace kvo::ui
