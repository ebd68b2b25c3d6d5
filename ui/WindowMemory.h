#pragma once
// The main window remembers across runs, in the editor's own settings file `editor.ini`
// (section [JANELA], never in `config`): the outer size and place of its normal state, whether it
// is maximised, and the zoom step ("Mapa inteiro" kept as that, fitted anew to the window). A run
// that finds none of it opens as designed. What changes is written a moment after it last
// changed and once more when the window closes. Those writes never wait for another program's
// lock on the file; a failure while editing is said in the status row, one at closing is left
// unsaid, so that closing is never stopped or delayed.

#include "MapZoom.h"

#include "kvo/SettingsFile.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <vector>

namespace kvo::ui {

class EditorSession;
class MainWindow;

class WindowMemory : public QObject {
    Q_OBJECT
public:
    // How long after the last change the window's state is written.
    static constexpr int kWriteDelayMs = 1000;

    WindowMemory(MainWindow& window, EditorSession& session);

    // Gives the window, not shown yet, the size, place, state and zoom the last run left.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showsNormal() const;
    // Takes the window's state as it shows now.
    void follow();
    void noteChange();
    // The entries of [JANELA] for the window's state now.
    std::vector<kvo::SettingsEntry> entriesNow() const;
    // Writes the window's state now; `closing` leaves a failure unsaid.
    void store(bool closing);

    MainWindow& window_;
    EditorSession& session_;
    QRect normalOuter_; // the frame's rectangle of the normal state, none before it showed
    bool maximised_ = false;
    ZoomStep zoom_ = ZoomStep::Actual;
    QTimer writeSoon_;
    std::vector<kvo::SettingsEntry> written_; // what the file holds, as far as is known
};

} // namespace kvo::ui
