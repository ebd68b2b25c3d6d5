#pragma once
// A map format: how files of one kind hold a map, what they refuse, and how a file dialog lists
// them. The formats are kept in a MapFormats registry (MapFormats.h) that the editor and kvo-map
// both ask; adding one is a file that defines it and a line in standardMapFormats().

#include "kvo/AtomicFile.h"
#include "kvo/FilesTogether.h"
#include "kvo/JoinedMap.h"
#include "kvo/TilePalette.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

// A file dialog's entry for a format: its description in the plural (Abrir) and the singular
// (Salvar como), and its patterns, as "Arquivos de texto (*.txt)", "Arquivo de texto (*.txt)",
// "*.txt".
struct FileFilter {
    std::string plural;
    std::string singular;
    std::string patterns;
    bool operator==(const FileFilter&) const = default;
};

// A file to read: its path and, once read, its first bytes (MapFormats::kBytesRecognised of them
// at most) and whether more follow.
struct FileStart {
    std::string path;
    std::string bytes;
    bool more = false;
};

// What a format read: the map (a plain map 50 wide, n maps side by side 50n wide) with the row
// ends of its file, every file it was read from, and the text of the map's own file (the first
// of them) that the map was read from, up to a byte 0x1A: what the editor's Salvar must find
// there again before it rewrites the file (nothing: Salvar does not look).
struct MapRead {
    JoinedMap map;
    std::vector<std::string> files;
    std::optional<std::string> text = std::nullopt;
};

// What a write is given besides the map: the tile pictures, for a format that carries them, and
// the name of the files written beside the map when `path` is "-", standard output.
struct WriteContext {
    const TilePalette& palette;
    std::string standardOutputStem;
};

class MapFormat {
public:
    virtual ~MapFormat() = default;

    // Its name on kvo-map's command line: "map", "joined", "tmx".
    virtual std::string name() const = 0;
    virtual FileFilter filter() const = 0;
    // Whether the editor's Abrir and Salvar como offer it and Abrir recognises it.
    virtual bool editorOpens() const = 0;
    // Whether the editor's Abrir offers each map of a file of several alone, besides the whole
    // level: the joined map's, whose maps Salvar writes back into their places one by one.
    virtual bool offersMapsAlone() const { return false; }
    // Whether a file whose first bytes are `bytes` holds this format (kvo-map's verbs and the
    // editor's Abrir tell the formats apart by content, not by name).
    virtual bool recognises(std::string_view bytes) const = 0;
    // The map `file` holds; a file the format refuses throws (FileRefusal, or the format's
    // EditorError), its own failures InOutError.
    virtual MapRead read(const FileStart& file) const = 0;
    // Whether a file of this format holds a map of `size`; `refusal()` says what it holds when
    // not, as "a map file holds one map of 50 x 10 tiles".
    virtual bool holds(const MapSize& size) const = 0;
    virtual std::string refusal() const = 0;
    // The files that hold `map` at `path`, the map's own last (after the files it names); a map
    // it does not hold throws FileRefusal with refusal().
    virtual std::vector<FileContent> write(const JoinedMap& map, const std::string& path,
                                           const WriteContext& context) const = 0;
    // What Salvar writes into `path`, the file of this format `map` was read from, which holds
    // `earlier` now: only the map's own file, whatever else it holds kept as it stands (a Tiled
    // map's tileset reference and other layers). A map it does not hold, or a file the map
    // cannot be written back into, throws FileRefusal.
    virtual std::string rewrite(const JoinedMap& map, const std::string& path,
                                const EarlierFile& earlier) const = 0;
};

} // namespace kvo
