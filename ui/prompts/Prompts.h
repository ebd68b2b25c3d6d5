#pragma once
// The one way the editor talks to the user in modal boxes and file dialogs. The editor uses
// QtPrompts; tests hand it ScriptedPrompts, which answers from a script and records.

#include "kvo/Reachability.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvo::ui {

// The three outcomes of a confirmation box: a button, or the box closed without either.
enum class Confirmation { Yes, No, Closed };

// One file dialog of a window, kept for the whole run so that it offers the last name again.
struct FileDialog {
    // OpenPicture: an open dialog with a pane that previews the selected picture and its size.
    enum class Mode { Open, Save, OpenPicture };
    Mode mode = Mode::Open;
    QString filter;           // "Description|patterns|Description|patterns..."
    QString defaultExtension; // without the dot; empty for none
    QString initialDir;
    QString fileName; // the name last chosen
};

// A file dialog of map files that lists `filter` (the map formats' list); a save dialog adds
// "txt" to a name typed without extension. It starts in `initialDir`.
FileDialog mapFileDialog(FileDialog::Mode mode, const QString& filter,
                         const QString& initialDir = {});

// The question which map of a joined map file to open.
struct JoinedMapChoice {
    QString fileName;   // the file, as shown
    QList<QImage> maps; // map 1 ... n, each drawn small
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // The message box: the text, OK, the application title as caption.
    virtual void showMessage(const QString& text) = 0;
    // The confirmation box: caption "Confirm", question icon, "&Yes" and "&No"; Escape is No.
    virtual Confirmation confirm(const QString& question) = 0;
    // The error box: the message with the full-stop rule applied, error icon, application title.
    void showError(const QString& message) { showErrorText(errorBoxText(message)); }
    // Runs `dialog`; true when the user accepted a name, which is then in dialog.fileName.
    virtual bool runFileDialog(FileDialog& dialog) = 0;
    // Asks which of the maps of `choice` to open: its number 1 ... n, or nothing when the user
    // cancels.
    virtual std::optional<int> chooseJoinedMap(const JoinedMapChoice& choice) = 0;
    // "Parâmetros do jogo": the game's numbers that the playability check assumes, shown as
    // `current`; the numbers the user accepted, or nothing when the user cancels.
    virtual std::optional<kvo::ReachModel> askGameParameters(const kvo::ReachModel& current) = 0;

    // A message as the error box shows it: a full stop is added when the last character
    // sorts after ".".
    static QString errorBoxText(const QString& message);

protected:
    virtual void showErrorText(const QString& text) = 0;
};

// A text with "\r\n" and lone "\r" turned into "\n", the line break every Qt label understands.
QString screenText(const QString& text);

// One entry of a file dialog's list of file types: the text it shows, and the Qt name filter
// ("Description (patterns)") that picks the files the dialog lists.
struct NameFilter {
    QString shown;
    QString matched;
    bool operator==(const NameFilter&) const = default;
};

// "Texto (*.txt)|*.txt|Todos (*.*)|*.*" as the entries of a file dialog: each description shown
// as written, with its own patterns matched. "*.*" means every file, as it does on the system
// the filters were written for (a name without a dot too), so it is matched as "*".
QList<NameFilter> nameFilters(const QString& pipeFilter);

} // namespace kvo::ui
