#pragma once
// TForm3, the map joiner window.

#include <QDialog>

namespace kvo::ui {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3();
};

} // namespace kvo::ui
