#pragma once
// An editing tool: the map view reports the left button's press, every move of the pointer and
// the release, each at the place of the cell under the pointer (a place off the map when the
// pointer has left it), and the tool edits the map document it was made for. While it works a
// tool may show something over the map, in the area it names; the view draws it through an
// OverlayPainter. Each tool describes itself: the menu item, the key and the tool strip's button
// that choose it are made from that description.

#include "kvo/MapShapes.h"

#include <QIcon>
#include <QObject>

#include <optional>

namespace kvo::ui {

class MapDocument;

// What the editor shows of a tool.
struct ToolDescription {
    const char* caption;    // UTF-8, the item in "Editar": "Lápis"
    const char* itemName;   // the item's object name: "Lapis1"
    const char* buttonName; // the tool strip button's object name: "toolPencil"
    const char* key;        // the key that chooses it: "B"
    const char* hint;       // UTF-8, the button's hint: what the tool does, its key first
    QIcon icon;             // 16 x 16, for the item and the button
    Qt::CursorShape cursor = Qt::ArrowCursor; // over the map while the tool works
};

// What a tool may draw over the map view.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    // A frame along the edge of `area`.
    virtual void outline(const kvo::CellArea& area) = 0;
    // The cell `laid.cell` as it would show holding `laid.tile`.
    virtual void tile(const kvo::CellChange& laid) = 0;
};

class Tool : public QObject {
    Q_OBJECT
public:
    Tool(MapDocument& document, ToolDescription description)
        : document_(document), description_(std::move(description)),
          stepName_(QString::fromUtf8(description_.caption)) {}

    const ToolDescription& description() const { return description_; }

    // The left button went down at `place`, with `modifiers` held.
    virtual void press(kvo::CellPlace place, Qt::KeyboardModifiers modifiers) = 0;
    // The pointer moved to `place`, the left button held (`dragging`) or not.
    virtual void move(kvo::CellPlace place, bool dragging);
    // The left button came up at `place`.
    virtual void release(kvo::CellPlace place);
    // Whatever the tool is in the middle of ends here, with no edit of its own: Esc, or
    // another tool taking over. True when there was something to end.
    virtual bool cancel();

    // The cells the tool shows something over now, and the drawing of it.
    virtual std::optional<kvo::CellArea> overlayArea() const;
    virtual void drawOverlay(OverlayPainter& painter) const;

signals:
    // What overlayArea() names or what drawOverlay() draws has changed.
    void overlayChanged();

protected:
    MapDocument& document() const { return document_; }
    // The name of the undo steps the tool's edits make: its caption, made once, not each move.
    const QString& stepName() const { return stepName_; }

private:
    MapDocument& document_;
    ToolDescription description_;
    QString stepName_;
};

} // namespace kvo::ui
