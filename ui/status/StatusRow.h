#pragma once
// What the status row says: one short message at a time, the newest, until the next one or
// until it has stood for a few seconds. The session owns it and any part of the editor may
// speak through it; the main window shows it in the palette panel's bottom row. It needs no
// window, so it is read and written headless.

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace kvo::ui {

class StatusRow : public QObject {
    Q_OBJECT
public:
    // How long a message stands when no newer one takes its place.
    static constexpr std::chrono::milliseconds kMessageLife{6000};

    explicit StatusRow(std::chrono::milliseconds messageLife = kMessageLife);

    // `text` (one line, for the user) takes the place of the message shown, for the message
    // life counted from now.
    void showMessage(const QString& text);
    // The message shown now; empty when none is.
    const QString& message() const { return message_; }

signals:
    void messageChanged(const QString& message);

private:
    void setMessage(const QString& text);

    QString message_;
    QTimer expiry_;
};

} // namespace kvo::ui
