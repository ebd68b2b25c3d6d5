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
}

} // namespace kvo::ui
