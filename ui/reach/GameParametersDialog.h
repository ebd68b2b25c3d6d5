#pragma once
// "Parâmetros do jogo": a small fixed window with the numbers the playability check assumes,
// each in a box that keeps it within its range: the jump's height (0 to 9 cells) and length
// (the widest gap it clears, 0 to 49 columns), the player's height (1 to 9 cells) and the start
// column (1 to 500, or "automática": the first column with ground to stand on). "Valores
// padrão" puts the defaults back into the boxes; "OK" or Return takes the numbers, "Cancelar",
// Escape or closing the window leaves them as they were.

#include "kvo/Reachability.h"

#include <QDialog>

#include <optional>

class QSpinBox;

namespace kvo::ui {

class GameParametersDialog : public QDialog {
    Q_OBJECT
public:
    GameParametersDialog(const kvo::ReachModel& current, QWidget* parent = nullptr);

    // The numbers the boxes hold now.
    kvo::ReachModel model() const;
    // Shows the dialog modally: the numbers taken, or nothing when it was cancelled.
    std::optional<kvo::ReachModel> ask();

private:
    void showNumbers(const kvo::ReachModel& model);

    QSpinBox* jumpHeight_ = nullptr;
    QSpinBox* jumpLength_ = nullptr;
    QSpinBox* playerHeight_ = nullptr;
    QSpinBox* startColumn_ = nullptr;
};

} // namespace kvo::ui
