#include "QtPrompts.h"

#include "Application.h"
#include "FilePaths.h"
#include "JoinedMapChooser.h"
#include "reach/GameParametersDialog.h"

#include "kvo/PictureFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvo::ui {
namespace {

// Sees a real close request on the box (a title-bar close); answering by a button or by
// Escape ends the box through QDialog::done(), which sends no close event.
class CloseWatcher : public QObject {
public:
    bool closed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) closed = true;
        return QObject::eventFilter(watched, event);
    }
};

// The preview of the picture at `path` in `bounds`, or a null one when it is no plain file or
// does not load.
kvo::PicturePreview loadForPreview(const QString& path, QSize bounds) {
    if (!QFileInfo(path).isFile()) return {};
    try {
        return kvo::loadPicturePreview(fileSystemPath(path), bounds);
    } catch (const std::exception&) {
        return {};
    }
}

// The pane of the open-picture dialog: the selected file's picture, made smaller to fit when
// it is larger than the pane, and its size in pixels; "sem visualização" when it does not load.
class PicturePreviewPane : public QWidget {
public:
    explicit PicturePreviewPane(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picturePreview"));
        picture_ = new QLabel(this);
        picture_->setObjectName(QStringLiteral("previewPicture"));
        picture_->setFixedSize(kSide, kSide);
        picture_->setAlignment(Qt::AlignCenter);
        picture_->setFrameShape(QFrame::StyledPanel);
        size_ = new QLabel(this);
        size_->setObjectName(QStringLiteral("previewSize"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(picture_);
        layout->addWidget(size_);
        layout->addStretch();
    }

    void showPicture(const QString& path) {
        const kvo::PicturePreview preview = loadForPreview(path, QSize(kSide, kSide));
        if (preview.picture.isNull()) {
            picture_->clear();
            size_->setText(QString::fromUtf8("sem visualização"));
            return;
        }
        size_->setText(
            QStringLiteral("%1 x %2").arg(preview.size.width()).arg(preview.size.height()));
        picture_->setPixmap(QPixmap::fromImage(preview.picture));
    }

private:
    static constexpr int kSide = 128;
    QLabel* picture_;
    QLabel* size_;
};

void addPicturePreview(QFileDialog& box, const QString& initialName) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    auto* pane = new PicturePreviewPane(&box);
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&box, &QFileDialog::currentChanged, pane, &PicturePreviewPane::showPicture);
    // A name typed or completed in the name field changes no current file of the list, so the
    // pane follows the field as well.
    if (auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(name, &QLineEdit::textChanged, pane, [&box, pane](const QString& text) {
            pane->showPicture(box.directory().absoluteFilePath(text));
        });
    pane->showPicture(initialName);
}

// Qt's own dialog shows each name filter as it matches with it. Its list of file types then
// takes the texts to show: the dialog picks an entry's name filter by the entry's place, never
// by the text the list shows.
void setNameFilters(QFileDialog& box, const QList<NameFilter>& filters) {
    QStringList matched;
    for (const NameFilter& filter : filters)
        matched << filter.matched;
    box.setNameFilters(matched);
    auto* types = box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    for (int i = 0; types && i < types->count() && i < filters.size(); ++i)
        types->setItemText(i, filters[i].shown);
}

// The boxes' captions and buttons are the editor's own texts, set here so that Qt's
// translations, which speak Portuguese in the file dialogs, leave them as they are.
void showOkBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), screenText(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void QtPrompts::showMessage(const QString& text) { showOkBox(QMessageBox::NoIcon, text); }

void QtPrompts::showErrorText(const QString& text) { showOkBox(QMessageBox::Critical, text); }

Confirmation QtPrompts::confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), screenText(question),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    CloseWatcher watcher;
    box.installEventFilter(&watcher);
    box.exec();
    if (watcher.closed) return Confirmation::Closed;
    return box.clickedButton() == yes ? Confirmation::Yes : Confirmation::No;
}

bool QtPrompts::runFileDialog(FileDialog& dialog) {
    QFileDialog box(QApplication::activeWindow());
    const bool save = dialog.mode == FileDialog::Mode::Save;
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The commands test the name themselves: a name of no existing file gets through, and an
    // existing file is replaced without the dialog asking.
    box.setFileMode(QFileDialog::AnyFile);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    setNameFilters(box, nameFilters(dialog.filter));
    box.setDefaultSuffix(dialog.defaultExtension);
    box.setDirectory(dialog.initialDir);
    if (!dialog.fileName.isEmpty()) box.selectFile(dialog.fileName);
    if (dialog.mode == FileDialog::Mode::OpenPicture) {
        box.setOption(QFileDialog::DontUseNativeDialog); // the pane needs Qt's own dialog
        addPicturePreview(box, dialog.fileName);
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.fileName = box.selectedFiles().constFirst();
    return true;
}

std::optional<int> QtPrompts::chooseJoinedMap(const JoinedMapChoice& choice) {
    JoinedMapChooser chooser(choice, QApplication::activeWindow());
    return chooser.ask();
}

std::optional<kvo::ReachModel> QtPrompts::askGameParameters(const kvo::ReachModel& current) {
    GameParametersDialog dialog(current, QApplication::activeWindow());
    return dialog.ask();
}

} // namespace kvo::ui
