#pragma once
// The clipboard's text as the editing commands read it, so that a program holding the
// clipboard that never answers cannot stop the editor: whether Colar may find text is told
// without asking the clipboard's owner, and the text is asked for only when Colar is used,
// for a second at most. The editor's own text and the clipboard of a platform other than X
// (the headless one of tests) are Qt's, read without waiting.

#include <chrono>
#include <memory>
#include <optional>

class QString;

namespace kvo::ui {

class XcbClipboard;

class ClipboardText {
public:
    // How long Colar waits for the clipboard's owner.
    static constexpr std::chrono::milliseconds kAnswerLimit{1000};

    // Needs the application object: on X it opens a connection of its own.
    ClipboardText();
    ~ClipboardText();
    ClipboardText(const ClipboardText&) = delete;
    ClipboardText& operator=(const ClipboardText&) = delete;

    // Whether there may be text to paste: the editor's own text is not empty, or another
    // program holds the clipboard.
    bool mayHoldText();
    // The clipboard's text, empty when it holds none; nothing when its owner did not give it
    // within kAnswerLimit.
    std::optional<QString> read();

private:
    std::unique_ptr<XcbClipboard> x_; // none off X, or when the display refused a connection
};

} // namespace kvo::ui
