#include "QtPrompts.h"

#include "Application.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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

void showOkBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), screenText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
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
    box.setNameFilters(qtNameFilters(dialog.filter));
    box.setDefaultSuffix(dialog.defaultExtension);
    box.setDirectory(dialog.initialDir);
    if (!dialog.fileName.isEmpty()) box.selectFile(dialog.fileName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.fileName = box.selectedFiles().constFirst();
    return true;
}

} // namespace kvo::ui
