#pragma once
// A dialog that only its own buttons and its close box (where it has one) close: Escape, which
// closes a QDialog, does nothing here.

#include <QDialog>

namespace kvo::ui {

class ButtonClosedDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kvo::ui
