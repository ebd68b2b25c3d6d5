#pragma once
// Writes every built-in picture into one folder under the names the editor embeds.

#include <QString>

namespace kvo::art {

// Returns false, with the failing file name in `failed`, when a picture cannot be written.
bool writeAllPictures(const QString& folder, QString& failed);

} // namespace kvo::art
