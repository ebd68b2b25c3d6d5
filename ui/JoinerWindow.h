#pragma once
// The map joiner window: ten input edits with their browse buttons, the output edit, the
// row-ending check box, "Sair" and "Unir". Shown modally once the main window is hidden;
// both ways out of it ("Sair", closing the window; not Escape) ask to leave, which ends the
// program.

#include "ButtonClosedDialog.h"
#include "prompts/Prompts.h"

#include "kvo/MapJoin.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvo::ui {

class EditorSession;

class JoinerWindow : public ButtonClosedDialog {
    Q_OBJECT
public:
    explicit JoinerWindow(EditorSession& session);

    // The creation step, run once by the editor inside the command guard: the output edit
    // names "mapaunido.txt" in the program's folder.
    void create();

    // Input slot 1 ... 10's browse button: an existing file chosen in the open dialog fills
    // that slot's edit; anything else leaves it as it was, silently.
    void browseInput(int slot);
    // The output's browse button: a warning, the save dialog, and the chosen name or a message.
    void browseOutput();
    // "Unir": joins the slots into the output file, with a message for each bad slot and one
    // for the outcome.
    void join();

signals:
    // "Sair" or a close of the window: the main window is to close.
    void leaveRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();

    EditorSession& session_;
    std::array<QLineEdit*, kvo::kJoinSlots + 1> edits_{}; // Edit1 ... Edit10, Edit11 the output
    std::array<QToolButton*, kvo::kJoinSlots + 1> browseButtons_{};
    QCheckBox* lineBreaks_ = nullptr;
    QPushButton* leaveButton_ = nullptr;
    QPushButton* joinButton_ = nullptr;
    FileDialog openDialog_;
    FileDialog saveDialog_;
};

} // namespace kvo::ui
