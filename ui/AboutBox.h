#pragma once
// AboutBox, the about box, an ordinary window beside the main window.

#include <QWidget>

namespace kvo::ui {

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox();
};

} // namespace kvo::ui
