#include "TilePictureDialog.h"

#include "Application.h"
#include "EditorSession.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "WidgetStyle.h"
#include "WindowPlacement.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/FileSystem.h"
#include "kvo/PictureFile.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace kvo::ui {
namespace {

using kvo::pictures::Glyph;

const QSize kClientSize(688, 112);

QString previewName(int index) {
    return QLatin1String("f") + QChar(QLatin1Char(kvo::tileCharacter(index))).toLower();
}

QPushButton* addButton(QWidget* parent, const char* name, const QRect& geometry,
                       const char* caption, Glyph glyph) {
    auto* button =
        new QPushButton(kvo::pictures::glyphIcon(glyph), QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setIconSize(QSize(16, 16));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TilePictureDialog::TilePictureDialog(EditorSession& session, MainWindow& mainWindow)
    : session_(session), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // A fixed dialog frame whose title bar holds the help button and no close box. (Qt adds its
    // system-menu hint to a help button by itself; what takes the close box away is the
    // missing close-button hint.)
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("Alterando as figuras:"));
    setFixedSize(kClientSize);
    centreAtEveryOpening(*this);
    setFont(designFont());
    fillBackground(this, palette().color(QPalette::Button));
    openPicture_ = {FileDialog::Mode::OpenPicture,
                    QString::fromStdString(kvo::pictureFileFilter()),
                    {},
                    {},
                    {}};
    buildControls();
    addActions(session_.commands().makeActions(CommandOwner::TilePictureDialog, *this));
}

void TilePictureDialog::buildControls() {
    const QString hint = QStringLiteral("Clique para alterar a figura...");
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        previews_[i] = new PictureBox(this, previewName(i), QRect(8 + 40 * i, 8, 32, 32));
        previews_[i]->setCursor(Qt::PointingHandCursor);
        previews_[i]->setToolTip(hint);
        previews_[i]->setToolTipDuration(kHintHidePauseMs);
        previews_[i]->setPicture(mainWindow_.defaultPicture(i));
        connectGuarded(session_.guard(), previews_[i], &PictureBox::clicked, this,
                       [this, i] { pickPicture(i); });
    }
    // Sized to its text, as the designed 169 x 13 was for the designed font: at that fixed
    // size a wider stand-in font would cut the text.
    addLabel(this, QStringLiteral("Label1"), {8, 48},
             QStringLiteral("Clique nas imagens para altera-las..."));
    // Each visible button only runs the hidden command it stands for.
    const struct {
        const char* name;
        QRect geometry;
        const char* caption;
        Glyph glyph;
        Command runs;
    } buttons[] = {
        {"BitBtn1", {8, 80, 75, 25}, "Sair", Glyph::Close, Command::ClosePictures},
        {"BitBtn2",
         {88, 80, 217, 25},
         "Usar as figuras padrão do editor",
         Glyph::Defaults,
         Command::DefaultPictures},
        {"BitBtn3", {312, 80, 89, 25}, "Aplicar", Glyph::Apply, Command::ApplyPictures},
    };
    QWidget* previous = nullptr;
    for (const auto& b : buttons) {
        QPushButton* button = addButton(this, b.name, b.geometry, b.caption, b.glyph);
        connect(button, &QPushButton::clicked, this,
                [this, id = b.runs] { session_.commands().run(id); });
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
}

void TilePictureDialog::create() {
    openPicture_.initialDir = session_.filesFolder();
    const kvo::TilePicturePaths stored = kvo::readTilePicturePaths(session_.settings());
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        if (!kvo::fileExists(stored[i])) continue;
        // Decoded once for both: the preview and the palette entry each keep their own copy.
        const kvo::TilePicture picture = kvo::loadTilePicture(stored[i]);
        setPreview(i, picture);
        session_.palette().setPicture(i, picture);
    }
    // Tile 0 is the current tile at start-up.
    session_.palette().setCurrentTilePicture(session_.palette().picture(0));
    session_.commands().run(Command::RedrawMap);
    session_.commands().run(Command::LoadRecentFiles);
}

void TilePictureDialog::pickPicture(int index) {
    const bool chosen = session_.prompts().runFileDialog(openPicture_);
    const std::string path = fileSystemPath(openPicture_.fileName);
    if (!chosen || !kvo::fileExists(path)) {
        session_.prompts().showMessage(QString::fromUtf8(
            "Nenhum nome foi digitado,\rnenhum arquivo foi escolhido,\rou arquivo inválido..."));
        return;
    }
    setPreview(index, kvo::loadTilePicture(path));
    pendingFigures_[index] = path;
}

const kvo::TilePicture& TilePictureDialog::preview(int index) const {
    return previews_.at(index)->picture();
}

void TilePictureDialog::setPreview(int index, const kvo::TilePicture& picture) {
    previews_.at(index)->setPicture(picture);
}

void TilePictureDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace kvo::ui
