#include "WindowMemory.h"

#include "EditorSession.h"
#include "FrameFollowingSize.h"
#include "MainWindow.h"

#include "kvo/Errors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace kvo::ui {
namespace {

constexpr char kSection[] = "JANELA";
const std::array<std::pair<ZoomStep, const char*>, 5> kZoomNames = {
    {{ZoomStep::Quarter, "25"},
     {ZoomStep::Half, "50"},
     {ZoomStep::Actual, "100"},
     {ZoomStep::Double, "200"},
     {ZoomStep::WholeMap, "inteiro"}}};

std::optional<ZoomStep> zoomNamed(const std::string& name) {
    for (const auto& [step, stepName] : kZoomNames)
        if (name == stepName) return step;
    return std::nullopt;
}

const char* nameOf(ZoomStep zoom) {
    for (const auto& [step, stepName] : kZoomNames)
        if (step == zoom) return stepName;
    return "100";
}

std::optional<int> numberIn(const std::string& text) {
    bool ok = false;
    const int number = QString::fromStdString(text).toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The keys of [JANELA], in the order they are written.
constexpr std::array<const char*, 6> kKeys = {"Esquerda", "Topo",       "Largura",
                                              "Altura",   "Maximizada", "Zoom"};

// The entries of [JANELA] by their keys (in any letter case, the last of a key counting), in
// the order written, those with a value.
std::vector<kvo::SettingsEntry> knownEntries(const std::vector<kvo::SettingsEntry>& section) {
    std::vector<kvo::SettingsEntry> known;
    for (const char* key : kKeys) {
        const auto found = std::find_if(section.rbegin(), section.rend(), [key](const auto& entry) {
            return QString::fromStdString(entry.key).compare(QLatin1String(key),
                                                             Qt::CaseInsensitive) == 0;
        });
        if (found != section.rend() && !found->value.empty()) known.push_back({key, found->value});
    }
    return known;
}

std::string valueOf(const std::vector<kvo::SettingsEntry>& entries, const char* key) {
    for (const kvo::SettingsEntry& entry : entries)
        if (entry.key == key) return entry.value;
    return {};
}

// The outer rectangle stored, if every number of it is there.
std::optional<QRect> storedOuter(const std::vector<kvo::SettingsEntry>& entries) {
    const auto left = numberIn(valueOf(entries, "Esquerda"));
    const auto top = numberIn(valueOf(entries, "Topo"));
    const auto width = numberIn(valueOf(entries, "Largura"));
    const auto height = numberIn(valueOf(entries, "Altura"));
    if (!left || !top || !width || !height) return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

// `outer` brought onto the screen that shows its middle (the primary one where none does): no
// smaller than the designed minimum, no larger than the screen's free area, and inside it.
QRect ontoScreen(QRect outer) {
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return outer;
    const QRect free = screen->availableGeometry();
    const QSize minimum = FrameFollowingSize::minimumOuterSize();
    outer.setSize(outer.size().boundedTo(free.size()).expandedTo(minimum));
    if (!QGuiApplication::screenAt(outer.center())) outer.moveCenter(free.center());
    outer.moveLeft(std::clamp(outer.left(), free.left(),
                              std::max(free.left(), free.right() - outer.width() + 1)));
    outer.moveTop(std::clamp(outer.top(), free.top(),
                             std::max(free.top(), free.bottom() - outer.height() + 1)));
    return outer;
}

} // namespace

WindowMemory::WindowMemory(MainWindow& window, EditorSession& session)
    : QObject(&window), window_(window), session_(session) {
    writeSoon_.setSingleShot(true);
    writeSoon_.setInterval(kWriteDelayMs);
    connect(&writeSoon_, &QTimer::timeout, this, [this] { store(false); });
    connect(&window.viewport(), &MapViewport::zoomChanged, this, [this](ZoomStep step) {
        zoom_ = step;
        noteChange();
    });
    connect(&window, &MainWindow::closed, this, [this] { store(true); });
    window.installEventFilter(this);
}

// One read of the file, which is all the start-up spends on it.
void WindowMemory::restore() {
    const std::vector<kvo::SettingsEntry> stored =
        knownEntries(session_.editorSettings().readSection(kSection));
    if (const auto outer = storedOuter(stored)) {
        normalOuter_ = ontoScreen(*outer);
        window_.openAt(normalOuter_);
    }
    maximised_ = valueOf(stored, "Maximizada") == "1";
    if (maximised_) window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    if (const auto zoom = zoomNamed(valueOf(stored, "Zoom")))
        window_.viewport().zoomTo(*zoom, QPoint());
    writeSoon_.stop();
    if (stored == entriesNow()) written_ = stored; // the file says it already
}

// A window manager may report a maximised size a moment before the state: a window covering
// its screen's free area is not taken as normal.
bool WindowMemory::showsNormal() const {
    if (!window_.isVisible() ||
        window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    const QScreen* screen = window_.screen();
    const QSize outer = window_.frameGeometry().size();
    return !screen || outer != outer.expandedTo(screen->availableGeometry().size());
}

// The normal state's rectangle is taken while the window shows in it; a maximised, full-screen
// or minimised window keeps the one it will come back to.
void WindowMemory::follow() {
    if (!window_.isVisible() || window_.windowState() & Qt::WindowMinimized) return;
    maximised_ = window_.windowState().testFlag(Qt::WindowMaximized);
    if (showsNormal()) normalOuter_ = window_.frameGeometry();
}

bool WindowMemory::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (!window_.isVisible()) break;
        follow();
        noteChange();
        break;
    default:
        break;
    }
    return false;
}

void WindowMemory::noteChange() { writeSoon_.start(); }

std::vector<kvo::SettingsEntry> WindowMemory::entriesNow() const {
    std::vector<kvo::SettingsEntry> entries;
    if (normalOuter_.isValid())
        entries = {{kKeys[0], std::to_string(normalOuter_.left())},
                   {kKeys[1], std::to_string(normalOuter_.top())},
                   {kKeys[2], std::to_string(normalOuter_.width())},
                   {kKeys[3], std::to_string(normalOuter_.height())},
                   {kKeys[4], maximised_ ? "1" : "0"}};
    entries.push_back({kKeys[5], nameOf(zoom_)});
    return entries;
}

// Nothing is written while the file holds what the window shows, the window manager's first
// framing of a window opened as the last run left it among that.
void WindowMemory::store(bool closing) {
    writeSoon_.stop();
    follow();
    const std::vector<kvo::SettingsEntry> entries = entriesNow();
    if (entries == written_) return;
    try {
        session_.editorSettings().write(kSection, entries,
                                        kvo::LockWait{std::chrono::milliseconds(0), {}});
        written_ = entries;
    } catch (const kvo::EditorError& failed) {
        if (!closing) session_.statusRow().showMessage(QString::fromUtf8(failed.what()));
    }
}

} // namespace kvo::ui
