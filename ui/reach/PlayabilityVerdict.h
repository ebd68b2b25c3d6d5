#pragma once
// What the status row says of a playability check, in the words of `kvo-map reach` put into
// Portuguese and shortened to one row: "Jogável: sim, 6 de 6 bônus", "Jogável: sim, sem bônus",
// "Jogável: não: a corrida termina na coluna 29 (lava)". On a level of several maps side by
// side a column is named with its map ("no mapa 2, coluna 29"), as the tool names it.

#include "document/CurrentFile.h"

#include "kvo/MapGrid.h"
#include "kvo/Reachability.h"

#include <QString>

namespace kvo::ui {

// The verdict on `reach`, the check of a map of `size` on `model`.
QString playabilityVerdict(const kvo::Reach& reach, const kvo::ReachModel& model,
                           const kvo::MapSize& size);
// The verdict when the start column asked for (from 0) lies beyond the map's last column.
QString startBeyondMapVerdict(int startColumn);
// What the verdict adds for the map of `file`, of `size`: that a single map of a joined map file
// is checked alone, without the maps beside it in the file (" — só este mapa"); nothing for any
// other, nor for the whole level of a joined map file shown as one.
QString checkedAloneNote(const CurrentFile& file, const kvo::MapSize& size);

} // namespace kvo::ui
