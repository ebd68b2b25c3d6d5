#include "status/StatusRow.h"

namespace kvo::ui {

StatusRow::StatusRow(std::chrono::milliseconds messageLife) {
    expiry_.setSingleShot(true);
    expiry_.setInterval(messageLife);
    connect(&expiry_, &QTimer::timeout, this, [this] { setMessage(QString()); });
}

void StatusRow::showMessage(const QString& text) {
    setMessage(text);
    expiry_.start();
}

void StatusRow::setMessage(const QString& text) {
    if (text == message_) return;
    message_ = text;
    emit messageChanged(message_);
    emit shownChanged(shown());
}

void StatusRow::setPart(StatusPart part, const QString& text) {
    QString& held = parts_[static_cast<std::size_t>(part)];
    if (text == held) return;
    held = text;
    if (message_.isEmpty()) emit shownChanged(shown());
}

QString StatusRow::shown() const {
    if (!message_.isEmpty()) return message_;
    QString row;
    for (const QString& text : parts_) {
        if (text.isEmpty()) continue;
        if (!row.isEmpty()) row += kPartGap;
        row += text;
    }
    return row;
}

} // namespace kvo::ui
