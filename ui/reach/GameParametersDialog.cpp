#include "reach/GameParametersDialog.h"

#include "WidgetStyle.h"
#include "reach/GameParameters.h"

#include "kvo/BuiltinPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace kvo::ui {
namespace {

constexpr int kMargin = 8;
constexpr int kRowPitch = 28;
constexpr int kBoxLeft = 128;
const QSize kBox(80, 22);
constexpr int kUnitLeft = kBoxLeft + 80 + 8;
constexpr int kWidth = 400;
const QSize kButton(112, 25);

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Row `row`'s caption, its box from `range`, the unit after the box and the box's hint.
QSpinBox* addNumberRow(QWidget* parent, int row, const char* name, const char* caption,
                       kvo::ReachModel::Range range, const char* unit, const char* hint) {
    const int top = kMargin + row * kRowPitch;
    QLabel* label = addLabel(parent, QString::fromLatin1(name) + QLatin1String("Label"),
                             QRect(kMargin, top, kBoxLeft - kMargin, kBox.height()), text(caption));
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(QRect(QPoint(kBoxLeft, top), kBox));
    box->setRange(range.least, range.most);
    box->setToolTip(text(hint));
    label->setBuddy(box);
    addLabel(parent, QString::fromLatin1(name) + QLatin1String("Unit"),
             QRect(kUnitLeft, top, kWidth - kMargin - kUnitLeft, kBox.height()), text(unit));
    return box;
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const QIcon& icon,
                       QPoint at) {
    auto* button = new QPushButton(icon, text(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(at, kButton));
    button->setAutoDefault(false);
    return button;
}

} // namespace

GameParametersDialog::GameParametersDialog(const kvo::ReachModel& current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("GameParameters"));
    setWindowTitle(text("Parâmetros do jogo"));
    setFont(designFont());
    fillBackground(this, palette().color(QPalette::Button));
    jumpHeight_ =
        addNumberRow(this, 0, "jumpHeight", "Altura do pulo:", kvo::ReachModel::kJumpHeights,
                     "células (0 a 9)", "Quantas células o pulo sobe, no máximo");
    jumpLength_ = addNumberRow(
        this, 1, "jumpLength", "Distância do pulo:", kvo::ReachModel::kJumpLengths,
        "colunas de vão (0 a 49)", "O vão mais largo que um pulo atravessa, em colunas");
    playerHeight_ =
        addNumberRow(this, 2, "playerHeight", "Altura do jogador:", kvo::ReachModel::kPlayerHeights,
                     "células (1 a 9)", "Quantas células o jogador ocupa, uma sobre a outra");
    startColumn_ =
        addNumberRow(this, 3, "startColumn",
                     "Coluna inicial:", {kStartColumns.least - 1, kStartColumns.most}, "(1 a 500)",
                     "A coluna onde a corrida começa, no chão mais baixo dela; "
                     "automática: a primeira coluna com chão");
    startColumn_->setSpecialValueText(text("automática"));
    const int buttonsTop = kMargin + 4 * kRowPitch + kMargin;
    QPushButton* cancel =
        addButton(this, "cancelButton", "Cancelar",
                  kvo::pictures::glyphIcon(kvo::pictures::Glyph::Close), {kMargin, buttonsTop});
    QPushButton* defaults = addButton(this, "defaultsButton", "Valores padrão",
                                      kvo::pictures::glyphIcon(kvo::pictures::Glyph::Defaults),
                                      {(kWidth - kButton.width()) / 2, buttonsTop});
    QPushButton* ok = addButton(this, "okButton", "OK", QIcon(),
                                {kWidth - kMargin - kButton.width(), buttonsTop});
    ok->setDefault(true);
    setFixedSize(kWidth, buttonsTop + kButton.height() + kMargin);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { showNumbers(kvo::ReachModel()); });
    showNumbers(current);
    jumpHeight_->setFocus();
    jumpHeight_->selectAll();
}

void GameParametersDialog::showNumbers(const kvo::ReachModel& model) {
    jumpHeight_->setValue(model.jumpHeight);
    jumpLength_->setValue(model.jumpLength);
    playerHeight_->setValue(model.playerHeight);
    startColumn_->setValue(model.startColumn.value_or(-1) + 1);
}

kvo::ReachModel GameParametersDialog::model() const {
    kvo::ReachModel model;
    model.jumpHeight = jumpHeight_->value();
    model.jumpLength = jumpLength_->value();
    model.playerHeight = playerHeight_->value();
    if (startColumn_->value() >= kStartColumns.least) model.startColumn = startColumn_->value() - 1;
    return model;
}

std::optional<kvo::ReachModel> GameParametersDialog::ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return model();
}

} // namespace kvo::ui
