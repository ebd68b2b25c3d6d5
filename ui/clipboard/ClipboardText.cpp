#include "clipboard/ClipboardText.h"

#include "clipboard/XcbClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kvo::ui {
namespace {

// Qt's clipboard answers at once: the editor holds it, or it is no X clipboard.
bool answersAtOnce(const XcbClipboard* x) {
    return !x || QGuiApplication::clipboard()->ownsClipboard();
}

} // namespace

ClipboardText::ClipboardText() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) x_ = XcbClipboard::connect();
}

ClipboardText::~ClipboardText() = default;

bool ClipboardText::mayHoldText() {
    if (answersAtOnce(x_.get())) return !QGuiApplication::clipboard()->text().isEmpty();
    return x_->hasOwner();
}

std::optional<QString> ClipboardText::read() {
    if (answersAtOnce(x_.get())) return QGuiApplication::clipboard()->text();
    return x_->readText(kAnswerLimit);
}

} // namespace kvo::ui
