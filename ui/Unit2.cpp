#include "Unit2.h"

#include "Unit1.h"

namespace kvo::ui {

TForm2::TForm2(TForm1& form1) : form1_(form1) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_QuitOnClose, false);
    FormCreate();
}

void TForm2::FormCreate() {
    form1_.setCurrentToolPicture(form1_.palettePicture(0));
    form1_.commands().click(QStringLiteral("atualizarmapa"));
}

} // namespace kvo::ui
