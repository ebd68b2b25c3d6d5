#pragma once
// "Verificar jogabilidade": while it is on, the map is checked after every change of its cells
// (a paint, an undo, a paste, a map read or started anew, whatever its width), of its file and
// of the game's numbers, and the status row says the verdict. It only reads the cells: the map,
// its history and its unsaved state stay as they are. A single map of a joined map file is
// checked alone, and the verdict says so. The game's numbers are read from editor.ini when the
// check first needs them, never at start-up.

#include "kvo/Reachability.h"
#include "kvo/SettingsFile.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kvo::ui {

class MapDocument;
class StatusRow;

class PlayabilityCheck : public QObject {
    Q_OBJECT
public:
    PlayabilityCheck(const MapDocument& document, kvo::SettingsStore& settings, StatusRow& status);

    bool isOn() const { return on_; }
    // On: the map is checked now and after every change; off: the verdict leaves the row.
    void setOn(bool on);

    // The game's numbers, read from the settings the first time.
    const kvo::ReachModel& model();
    // The check goes on with `model`, which the settings then keep; a failed write throws
    // SettingsError after the check has taken the numbers.
    void setModel(const kvo::ReachModel& model);

    // The last check's answer while the check is on; nothing while it is off or its start
    // column lies beyond the map.
    const std::optional<kvo::Reach>& reach() const { return reach_; }
    // What the status row says of it; empty while the check is off.
    const QString& verdict() const { return verdict_; }

signals:
    void switched(bool on);
    // reach() and verdict() are new.
    void checked();

private:
    void check();
    void show(std::optional<kvo::Reach> reach, const QString& verdict);

    const MapDocument& document_;
    kvo::SettingsStore& settings_;
    StatusRow& status_;
    std::optional<kvo::ReachModel> model_;
    bool on_ = false;
    std::optional<kvo::Reach> reach_;
    QString verdict_;
};

} // namespace kvo::ui
