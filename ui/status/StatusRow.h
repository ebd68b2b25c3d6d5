#pragma once
// What the status row says: parts that stay, each until it is emptied, laid out from left to
// right, and over them one short message at a time, the newest, until the next one or until it
// has stood for a few seconds. The session owns it and any part of the editor may speak through
// it; the main window shows it in the palette panel's bottom row. It needs no window, so it is
// read and written headless.

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>

namespace kvo::ui {

// The parts that stay in the row, in their order from left to right.
enum class StatusPart {
    Unsaved,     // "Alterado" while the map holds changes not saved
    Playability, // the verdict of "Verificar jogabilidade" while its overlay shows
};
inline constexpr int kStatusPartCount = int(StatusPart::Playability) + 1;

class StatusRow : public QObject {
    Q_OBJECT
public:
    // How long a message stands when no newer one takes its place.
    static constexpr std::chrono::milliseconds kMessageLife{6000};
    // What stands between two parts shown side by side.
    static inline const QString kPartGap = QStringLiteral("   ");

    explicit StatusRow(std::chrono::milliseconds messageLife = kMessageLife);

    // `text` (one line, for the user) takes the place of the message shown, for the message
    // life counted from now.
    void showMessage(const QString& text);
    // The message shown now; empty when none is.
    const QString& message() const { return message_; }

    // `part` says `text` from now on; an empty text takes it out of the row.
    void setPart(StatusPart part, const QString& text);
    const QString& part(StatusPart part) const { return parts_[static_cast<std::size_t>(part)]; }

    // What the row shows: the message while one stands, else the parts that say something,
    // from left to right.
    QString shown() const;

signals:
    void messageChanged(const QString& message);
    // What the row shows has changed.
    void shownChanged(const QString& shown);

private:
    void setMessage(const QString& text);

    QString message_;
    QTimer expiry_;
    std::array<QString, kStatusPartCount> parts_;
};

} // namespace kvo::ui
