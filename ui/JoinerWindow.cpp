#include "JoinerWindow.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "WidgetStyle.h"
#include "WindowPlacement.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/FileSystem.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <vector>

namespace kvo::ui {
namespace {

constexpr int kOutput = kvo::kJoinSlots; // index of Edit11 and SpeedButton11
const QSize kClientSize(341, 531);
const QColor kMoneyGreen(192, 220, 192);

QString numbered(const char* prefix, int k) { return QLatin1String(prefix) + QString::number(k); }

QLineEdit* addEdit(QWidget* parent, int k, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(numbered("Edit", k));
    edit->setGeometry(16, top, 289, 19);
    edit->setFrame(false);
    return edit;
}

// A speed button takes no focus, as the design's browse buttons do.
QToolButton* addBrowseButton(QWidget* parent, int k, int top, const QIcon& folder) {
    auto* button = new QToolButton(parent);
    button->setObjectName(numbered("SpeedButton", k));
    button->setGeometry(304, top, 23, 19);
    button->setIcon(folder);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, int left,
                       kvo::pictures::Glyph glyph) {
    auto* button =
        new QPushButton(kvo::pictures::glyphIcon(glyph), QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 488, 112, 25);
    button->setAutoDefault(false);
    return button;
}

} // namespace

JoinerWindow::JoinerWindow(EditorSession& session)
    : ButtonClosedDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Unir arquivos"));
    // Modal, but shown without a nested event loop: nothing follows its showing, and its
    // handlers then run as entry points of their own, each inside the command guard.
    setModal(true);
    setFont(designFont());
    setFixedSize(kClientSize);
    fillBackground(this, palette().color(QPalette::Button));
    buildControls();
    // The map files it joins, named in the plural in both dialogs.
    const QString mapFiles = QString::fromStdString(session_.mapFormats().textMapFilter());
    openDialog_ = mapFileDialog(FileDialog::Mode::Open, mapFiles);
    saveDialog_ = mapFileDialog(FileDialog::Mode::Save, mapFiles);
    centreAtEveryOpening(*this);
    connectHandlers();
}

void JoinerWindow::buildControls() {
    const QIcon folder = kvo::pictures::glyphIcon(kvo::pictures::Glyph::OpenFolder); // one for all
    for (int k = 1; k <= kvo::kJoinSlots; ++k) {
        const int top = 40 * (k - 1);
        addLabel(this, numbered("Label", k), {16, 8 + top},
                 QStringLiteral("Arquivo %1:").arg(k, 2, 10, QLatin1Char('0')));
        edits_[k - 1] = addEdit(this, k, 24 + top);
        browseButtons_[k - 1] = addBrowseButton(this, k, 24 + top, folder);
    }
    addLabel(this, numbered("Label", 11), {16, 408}, QString::fromUtf8("Arquivo que será gerado:"));
    edits_[kOutput] = addEdit(this, 11, 424);
    QPalette green = edits_[kOutput]->palette();
    green.setColor(QPalette::Base, kMoneyGreen);
    edits_[kOutput]->setPalette(green);
    browseButtons_[kOutput] = addBrowseButton(this, 11, 424, folder);
    lineBreaks_ = new QCheckBox(QStringLiteral("Usar quebra de linha no arquivo gerado."), this);
    lineBreaks_->setObjectName(QStringLiteral("quebra"));
    lineBreaks_->setGeometry(16, 456, 313, 17);
    leaveButton_ = addButton(this, "BitBtn1", "Sair", 16, kvo::pictures::Glyph::Close);
    joinButton_ = addButton(this, "BitBtn2", "Unir", 216, kvo::pictures::Glyph::Join);

    std::vector<QWidget*> tabOrder(edits_.begin(), edits_.begin() + kvo::kJoinSlots);
    tabOrder.insert(tabOrder.end(), {leaveButton_, joinButton_, edits_[kOutput], lineBreaks_});
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void JoinerWindow::connectHandlers() {
    CommandGuard& guard = session_.guard();
    for (int k = 1; k <= kvo::kJoinSlots; ++k)
        connectGuarded(guard, browseButtons_[k - 1], &QToolButton::clicked, this,
                       [this, k] { browseInput(k); });
    connectGuarded(guard, browseButtons_[kOutput], &QToolButton::clicked, this,
                   [this] { browseOutput(); });
    connectGuarded(guard, joinButton_, &QPushButton::clicked, this, [this] { join(); });
    connectGuarded(guard, leaveButton_, &QPushButton::clicked, this, [this] { close(); });
}

void JoinerWindow::create() {
    edits_[kOutput]->setText(session_.filesFolder() + QStringLiteral("mapaunido.txt"));
}

void JoinerWindow::browseInput(int slot) {
    openDialog_.fileName.clear();
    session_.prompts().runFileDialog(openDialog_); // a cancel leaves the name empty
    if (kvo::fileExists(fileSystemPath(openDialog_.fileName)))
        edits_[static_cast<std::size_t>(slot - 1)]->setText(openDialog_.fileName);
}

void JoinerWindow::browseOutput() {
    Prompts& prompts = session_.prompts();
    prompts.showMessage(QString::fromUtf8(
        "Se você escolher um arquivo existente, ele será sobrescrito e seus dados anteriores "
        "serão perdidos..."));
    saveDialog_.fileName.clear();
    prompts.runFileDialog(saveDialog_);
    if (!saveDialog_.fileName.isEmpty())
        edits_[kOutput]->setText(saveDialog_.fileName);
    else
        prompts.showMessage(QString::fromUtf8(
            "Nenhum nome de arquivo foi digitado, ou nenhum arquivo foi escolhido..."));
}

void JoinerWindow::join() {
    kvo::JoinRequest request;
    for (std::size_t k = 0; k < request.inputs.size(); ++k)
        request.inputs[k] = fileSystemPath(edits_[k]->text());
    request.output = fileSystemPath(edits_[kOutput]->text());
    request.rowEnding = lineBreaks_->isChecked() ? kvo::RowEnding::LineBreak : kvo::RowEnding::Star;
    request.outputWait = session_.lockWait();
    Prompts& prompts = session_.prompts();
    const kvo::JoinOutcome outcome = kvo::joinMaps(request, [&prompts](int slot) {
        prompts.showMessage(QString::fromStdString(kvo::rejectedSlotMessage(slot)));
    });
    if (outcome == kvo::JoinOutcome::NoOutputPath)
        prompts.showMessage(QString::fromStdString(kvo::noOutputPathMessage()));
    else
        prompts.showMessage(QString::fromStdString(kvo::joinWrittenMessage(request.output)));
}

// The close is accepted, and the main window's close follows inside the guard like every
// entry point.
void JoinerWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    session_.guard().run([this] { emit leaveRequested(); });
}

} // namespace kvo::ui
