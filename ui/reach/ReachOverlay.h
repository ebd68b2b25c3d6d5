#pragma once
// What "Verificar jogabilidade" draws over the map view while it is on: one shortest run as a
// line through the centres of the cells the player passes, its start (a green disc) and its
// finish (a chequered flag), every bonus no run reaches ringed in red, the dead ends hatched,
// and, when the run cannot finish, a red frame around what ends it. A child of the map view as
// large as it, transparent and deaf to the pointer: it leaves the cells' pictures as they are,
// and hidden while the check is off it costs the map's painting nothing.

#include "kvo/Reachability.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace kvo::ui {

class MapView;
class PlayabilityCheck;

// What the overlay shows of a check, in cells.
struct ReachFigures {
    std::vector<kvo::LevelCell> path; // the start, then every anchor cell the run passes
    std::optional<kvo::LevelCell> finish;
    std::vector<kvo::LevelCell> unreachableBonuses;
    std::vector<kvo::LevelCell> deadEnds; // every cell of every dead end
    // The first and last cell of what ends a run that cannot finish.
    std::optional<std::pair<kvo::LevelCell, kvo::LevelCell>> runEnd;

    static ReachFigures of(const kvo::Reach& reach);
    bool operator==(const ReachFigures&) const = default;
};

class ReachOverlay : public QWidget {
    Q_OBJECT
public:
    ReachOverlay(MapView& view, const PlayabilityCheck& check);

    const ReachFigures& figures() const { return figures_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const PlayabilityCheck& check);
    QRect cellRect(kvo::LevelCell cell) const;
    QPointF centreOf(kvo::LevelCell cell) const;

    const MapView& view_;
    ReachFigures figures_;
};

} // namespace kvo::ui
