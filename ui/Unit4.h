#pragma once
// TForm4, the about box, an ordinary window beside the main window.

#include <QWidget>

namespace kvo::ui {

class TForm4 : public QWidget {
    Q_OBJECT
public:
    TForm4();
};

} // namespace kvo::ui
