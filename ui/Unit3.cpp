#include "Unit3.h"

namespace kvo::ui {

TForm3::TForm3() {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace kvo::ui
