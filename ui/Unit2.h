#pragma once
// TForm2, the tile picture dialog. Its creation puts the palette's picture 0 into the current
// tool view and redraws the map, so every cell shows tile 0 when the editor first appears.

#include <QDialog>

namespace kvo::ui {

class TForm1;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);

private:
    void FormCreate();

    TForm1& form1_;
};

} // namespace kvo::ui
