#pragma once
// The game's numbers that the playability check assumes (the jump's height and length, the
// player's height, the start column), as the editor's own settings file `editor.ini` keeps
// them in its section [JOGO]:
//
//   [JOGO]
//   AlturaDoPulo=4
//   DistanciaDoPulo=4
//   AlturaDoJogador=1
//   ColunaInicial=0      (0: the first column with ground to stand on; else 1 ... 500)
//
// A key that is missing, or holds anything but a whole number in its range, gives its default.

#include "kvo/Reachability.h"
#include "kvo/SettingsFile.h"

namespace kvo::ui {

inline constexpr char kGameSection[] = "JOGO";
// The start columns the settings and the dialog offer, from 1: as far as a level of ten maps.
inline constexpr kvo::ReachModel::Range kStartColumns{1, 500};

kvo::ReachModel readGameParameters(const kvo::SettingsStore& settings);
// Writes all four keys; throws SettingsError when the file cannot be written.
void writeGameParameters(kvo::SettingsStore& settings, const kvo::ReachModel& model);

} // namespace kvo::ui
