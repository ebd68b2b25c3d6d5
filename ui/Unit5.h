#pragma once
// TForm5, the splash: borderless, on top of other windows, centred, sized to its picture.

#include <QWidget>

namespace kvo::ui {

class TForm5 : public QWidget {
    Q_OBJECT
public:
    TForm5();
};

// Shows a splash, paints it at once, then blocks for `waitMs` without processing any event
// and destroys it.
void showSplash(int waitMs);

} // namespace kvo::ui
