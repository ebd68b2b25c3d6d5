#pragma once
// The editor's built-in pictures, embedded with Qt's resource system.

#include "kvo/TilePicture.h"

#include <QIcon>
#include <QImage>

namespace kvo::pictures {

// Every function returns a fresh copy; an index out of range gives a null image.

// The built-in picture of tile index 0 ... 16 (the hidden pad0 ... padG), 32 x 33.
QImage defaultTilePicture(int index);
// The palette's starting picture of tile index 0 ... 16 (fe0 ... feG); 2 and 4 lack the edge
// line below the grass.
QImage paletteTilePicture(int index);
// 32 x 32 help hint picture (mais), on magenta.
QImage helpHintPicture();
// What a tile keeps of those pictures (TilePicture(defaultTilePicture(index)) and so on), made
// by the build: nothing is decoded at start-up. A null tile for an index out of range.
TilePicture defaultTile(int index);
TilePicture paletteTile(int index);
TilePicture helpHintTile();
// Image k (0 ... 9) of the main menu's image list, 16 x 16 on magenta.
QImage menuImage(int k);
// Menu image k with its bottom-left colour made transparent, ready for a menu item.
QIcon menuIcon(int k);
// The 16 x 16 pictures of the editing commands, their bottom-left colour made transparent:
// the menu item "Novo" and the five editing tools.
enum class EditIcon { NewMap, Pencil, Rectangle, Fill, Select, EdgeBrush };
QIcon editIcon(EditIcon which);
// The program icon in every size it ships (16, 24, 32, 48, 64, 128, 256), each size decoded
// when it is first asked for.
QIcon programIcon();

enum class Glyph {
    Close,      // white cross on a green square ("Sair")
    Defaults,   // a small scene of tiles ("Usar as figuras padrão do editor")
    Apply,      // two overlapping pictures with a curved arrow ("Aplicar")
    OpenFolder, // the joiner's browse buttons
    Join,       // two pages with a plus sign between them ("Unir")
};
// A 16 x 16 button glyph on magenta, to be drawn with its bottom-left colour transparent.
QImage glyph(Glyph which);
// The glyph with its bottom-left colour made transparent, ready for a button.
QIcon glyphIcon(Glyph which);

QImage splashPicture();    // 339 x 189 JPEG, as the build decoded it
QSize splashPictureSize(); // without touching its pixels
QImage aboutPicture();     // 176 x 180 JPEG

} // namespace kvo::pictures
