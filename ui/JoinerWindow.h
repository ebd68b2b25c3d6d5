#pragma once
// JoinerWindow, the map joiner window.

#include <QDialog>

namespace kvo::ui {

class JoinerWindow : public QDialog {
    Q_OBJECT
public:
    JoinerWindow();
};

} // namespace kvo::ui
