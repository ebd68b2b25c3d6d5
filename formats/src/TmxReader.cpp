// Reading a TMX map back into the editor's 500 cells. Tiled accepts global ids beyond its
// tilesets and flipped tiles silently, so every cell is checked here.

#include "kvo/FormatFiles.h"
#include "kvo/TiledFiles.h"

#include "kvo/TileCatalogue.h"

#include <QXmlStreamReader>

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <map>

namespace kvo::tiled {

namespace {

constexpr std::uint32_t kFlipBits = 0xF0000000u;
// Tiled's maps nest group layers a few deep; far more is no map of this editor.
constexpr int kDeepestGroups = 100;

std::string utf8(QStringView text) { return text.toString().toStdString(); }

// 'text' (built step by step: GCC 12 warns falsely on "'" + std::string).
std::string quoted(QStringView text) {
    std::string shown(1, '\'');
    shown += utf8(text);
    shown += '\'';
    return shown;
}

// One XML document (the map or its external tileset) read element by element.
class TiledDocument {
public:
    TiledDocument(const std::string& path, NamedBy namedBy)
        : path_(path), bytes_(readBoundedFile(path, kLargestFile, namedBy)) {
        xml_.addData(QByteArray::fromStdString(bytes_));
    }

    const std::string& bytes() const { return bytes_; }

    [[noreturn]] void refuse(const std::string& why) const {
        throw FileRefusal(visible(path_ + ": " + why));
    }

    // The next start element inside the current one; false at its end.
    bool nextChild() {
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::DTD) refuseEntities();
            if (token == QXmlStreamReader::StartElement) return true;
            if (token == QXmlStreamReader::EndElement) return false;
        }
        refuseMalformed();
    }
    void skipElement() {
        xml_.skipCurrentElement();
        if (xml_.hasError()) refuseMalformed();
    }
    QString elementText() {
        const QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError()) refuseMalformed();
        return text;
    }
    QStringView name() const { return xml_.name(); }
    QString attribute(const char* name) const {
        return xml_.attributes().value(QLatin1String(name)).toString();
    }
    // The attribute `name` as the file writes it, so that a number beyond any integer is named
    // as it stands; "no NAME" for a missing one.
    std::string asWritten(const char* name) const {
        const QString text = attribute(name);
        return text.isEmpty() ? std::string("no ") + name : utf8(text);
    }
    // The attribute `name` as a number, -1 where it holds none (or one beyond an int).
    int number(const char* name) const {
        bool ok = false;
        const int value = attribute(name).toInt(&ok);
        return ok ? value : -1;
    }
    // The file that the attribute `name` names, relative to this document's folder.
    std::string fileNamed(const char* name) const {
        return (std::filesystem::path(path_).parent_path() / utf8(attribute(name))).string();
    }
    // The root element, which must be `expected`.
    void openRoot(const char* expected) {
        if (!nextChild() || name() != QLatin1String(expected))
            refuse(std::string("the document is no <") + expected + "> element");
    }

private:
    [[noreturn]] void refuseMalformed() const {
        refuse("line " + std::to_string(xml_.lineNumber()) + ", column " +
               std::to_string(xml_.columnNumber()) + ": " + xml_.errorString().toStdString());
    }
    // Entities could expand a small file into a huge one; a map needs none.
    void refuseEntities() const {
        if (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(QLatin1String("<!ENTITY")))
            refuse("the document type declares entities, which a TMX map never needs; it was not "
                   "read");
    }

    std::string path_;
    std::string bytes_;
    QXmlStreamReader xml_;
};

// The tile layer's cells in order, row by row over the map's 50n columns.
class CellFiller {
public:
    CellFiller(const TiledDocument& document, int maps)
        : document_(document), width_(MapSize::kMapColumns * maps) {
        tiles_.tiles = MapGrid(MapSize::ofMaps(maps));
    }
    int cells() const { return width_ * MapSize::kRows; }
    void add(std::uint32_t gid) {
        ++count_;
        if (count_ <= cells()) tiles_.tiles.setTile(count_, tileOfGlobalId(count_, gid));
    }
    int next() const { return count_ + 1; }
    JoinedMap finish() const {
        if (count_ != cells())
            document_.refuse("the tile layer holds " + std::to_string(count_) +
                             " cells; the map's " + std::to_string(width_) + " x 10 tiles take " +
                             std::to_string(cells()));
        return tiles_;
    }
    [[noreturn]] void refuseCell(int cell, const std::string& why) const {
        document_.refuse("row " + std::to_string((cell - 1) / width_ + 1) + ", column " +
                         std::to_string((cell - 1) % width_ + 1) + " (cell " +
                         std::to_string(cell) + "): " + why);
    }

private:
    // The tile index of global id `gid` at `cell`: 0 and 1 are the empty tile, i + 1 is tile i.
    int tileOfGlobalId(int cell, std::uint32_t gid) const {
        if (gid & kFlipBits)
            refuseCell(cell, "the tile is flipped or rotated (global id " + std::to_string(gid) +
                                 "); the editor's tiles have one orientation");
        if (gid > static_cast<std::uint32_t>(kTileKindCount))
            refuseCell(cell, "global tile id " + std::to_string(gid) +
                                 " is none of the editor's 17 tiles (ids 1 to 17)");
        return gid == 0 ? 0 : static_cast<int>(gid) - 1;
    }

    const TiledDocument& document_;
    int width_;
    JoinedMap tiles_;
    int count_ = 0;
};

void readCsv(TiledDocument& document, CellFiller& cells) {
    const QString text = document.elementText();
    for (const QStringView field : QStringView(text).split(QLatin1Char(','))) {
        const QStringView trimmed = field.trimmed();
        if (trimmed.isEmpty() && cells.next() > cells.cells()) continue; // a trailing comma
        bool ok = false;
        const std::uint32_t gid = trimmed.toUInt(&ok);
        if (!ok) cells.refuseCell(cells.next(), quoted(trimmed) + " is no global tile id");
        cells.add(gid);
    }
}

// Inflates zlib (windowBits 15) or gzip (15 + 16) data, at most `limit` + 1 bytes of it.
bool inflateLayer(const QByteArray& packed, int windowBits, std::size_t limit, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return false;
    out.assign(limit + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_out == 0);
}

void readBase64(TiledDocument& document, const QString& compression, CellFiller& cells) {
    const std::size_t layerBytes = 4 * static_cast<std::size_t>(cells.cells());
    if (compression == QLatin1String("zstd"))
        document.refuse("zstd compression is not supported; save the layer as CSV, or Base64 "
                        "uncompressed, zlib or gzip");
    const QByteArray ascii = document.elementText().toLatin1().simplified().replace(' ', "");
    const auto decoded =
        QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) document.refuse("the tile layer's data is not valid base64");
    std::string bytes;
    if (compression.isEmpty()) {
        bytes = decoded.decoded.toStdString();
    } else if (compression == QLatin1String("zlib") || compression == QLatin1String("gzip")) {
        const int windowBits = compression == QLatin1String("gzip") ? 15 + 16 : 15;
        if (!inflateLayer(decoded.decoded, windowBits, layerBytes, bytes))
            document.refuse("the tile layer's " + utf8(compression) + " data is damaged");
    } else {
        document.refuse("unknown compression " + quoted(compression));
    }
    if (bytes.size() != layerBytes)
        document.refuse("the tile layer holds " + std::to_string(bytes.size()) +
                        " bytes; the map's " + std::to_string(cells.cells()) + " cells take " +
                        std::to_string(layerBytes));
    for (std::size_t k = 0; k < layerBytes; k += 4) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k + i]));
        };
        cells.add(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    }
}

void readXmlTiles(TiledDocument& document, CellFiller& cells) {
    while (document.nextChild()) {
        if (document.name() == QLatin1String("chunk"))
            document.refuse("the map is infinite (chunks)");
        if (document.name() == QLatin1String("tile")) {
            const QString gid = document.attribute("gid");
            bool ok = gid.isEmpty();
            const std::uint32_t value = ok ? 0 : gid.toUInt(&ok);
            if (!ok) cells.refuseCell(cells.next(), quoted(gid) + " is no global tile id");
            cells.add(value);
        }
        document.skipElement();
    }
}

JoinedMap readLayer(TiledDocument& document, int maps) {
    if (document.number("width") != MapSize::kMapColumns * maps ||
        document.number("height") != MapSize::kRows)
        document.refuse("the tile layer is not " + std::to_string(MapSize::kMapColumns * maps) +
                        " x 10 tiles, as the map is");
    CellFiller cells(document, maps);
    bool seenData = false;
    while (document.nextChild()) {
        if (document.name() != QLatin1String("data")) {
            document.skipElement();
            continue;
        }
        seenData = true;
        const QString encoding = document.attribute("encoding");
        if (encoding == QLatin1String("csv")) {
            readCsv(document, cells);
        } else if (encoding == QLatin1String("base64")) {
            readBase64(document, document.attribute("compression"), cells);
        } else if (encoding.isEmpty()) {
            readXmlTiles(document, cells);
        } else {
            document.refuse("unknown layer encoding " + quoted(encoding));
        }
    }
    if (!seenData) document.refuse("the tile layer has no data");
    return cells.finish();
}

// What the import takes from a tileset: its tiles' names by id and the pictures it names.
struct TilesetContent {
    std::map<int, std::string> names;
    std::vector<std::string> pictures;
};

// A picture of the tileset: only looked at, but a map may name no pipe or folder as one.
void notePicture(TiledDocument& document, TilesetContent& content) {
    if (!document.attribute("source").isEmpty()) {
        content.pictures.push_back(document.fileNamed("source"));
        refuseIrregularFile(content.pictures.back());
    }
    document.skipElement();
}

// The `name` property of the current <tile>, kept by the tile's id, and its picture.
void readTile(TiledDocument& document, TilesetContent& content) {
    const int id = document.number("id");
    while (document.nextChild()) {
        if (document.name() == QLatin1String("image")) {
            notePicture(document, content);
        } else if (document.name() == QLatin1String("properties")) {
            while (document.nextChild()) {
                if (document.attribute("name") == QLatin1String("name"))
                    content.names[id] = document.attribute("value").toStdString();
                document.skipElement();
            }
        } else {
            document.skipElement();
        }
    }
}

// The editor's tileset: 17 tiles of 32 x 32, tile i named by its tile character. `document`
// holds the tileset, `map` names the map in refusals. Returns the pictures the tileset names.
std::vector<std::string> checkTileset(TiledDocument& document, const TiledDocument& map,
                                      const std::string& shownName) {
    const std::string notOurs = "the tileset " + shownName + " is not the editor's 17 tiles: ";
    if (document.number("tilewidth") != MapGrid::kCellPixels ||
        document.number("tileheight") != MapGrid::kCellPixels ||
        document.number("tilecount") != kTileKindCount)
        map.refuse(notOurs + "it does not hold 17 tiles of 32 x 32 pixels");
    TilesetContent content;
    while (document.nextChild()) {
        if (document.name() == QLatin1String("image"))
            notePicture(document, content);
        else if (document.name() == QLatin1String("tile"))
            readTile(document, content);
        else
            document.skipElement();
    }
    for (const TileKind& kind : tileCatalogue()) {
        const auto found = content.names.find(kind.index);
        const std::string expected(1, kind.character);
        if (found == content.names.end() || found->second != expected)
            map.refuse(notOurs + "tile " + std::to_string(kind.index) + " is not named '" +
                       expected + "'");
    }
    return content.pictures;
}

// The map's tileset, in the map or in a file of its own; adds the files it was read from.
void readTileset(TiledDocument& map, std::vector<std::string>& files) {
    if (map.attribute("firstgid") != QLatin1String("1"))
        map.refuse("the tileset's first global id is " + map.attribute("firstgid").toStdString() +
                   ", not 1");
    const std::string source = map.attribute("source").toStdString();
    std::vector<std::string> pictures;
    if (source.empty()) {
        pictures = checkTileset(map, map, "in the map");
    } else {
        files.push_back(map.fileNamed("source"));
        map.skipElement();
        TiledDocument tileset(files.back(), NamedBy::File);
        tileset.openRoot("tileset");
        pictures = checkTileset(tileset, map, "'" + source + "'");
    }
    files.insert(files.end(), pictures.begin(), pictures.end());
}

// The map's shape; returns the number of maps its width holds.
int checkMapShape(const TiledDocument& document) {
    const QString orientation = document.attribute("orientation");
    if (orientation != QLatin1String("orthogonal"))
        document.refuse("the map is " + utf8(orientation) + ", not orthogonal");
    if (document.attribute("infinite") == QLatin1String("1"))
        document.refuse("the map is infinite");
    const int width = document.number("width"), height = document.number("height");
    const int maps = width / MapSize::kMapColumns;
    if (width % MapSize::kMapColumns != 0 || maps < 1 || maps > JoinedMap::kMostMaps ||
        height != MapSize::kRows)
        document.refuse("the map is " + document.asWritten("width") + " x " +
                        document.asWritten("height") +
                        " tiles; a map of the editor is 50 x 10, a joined map of n maps 50n x 10 "
                        "(n up to 10)");
    if (document.number("tilewidth") != MapGrid::kCellPixels ||
        document.number("tileheight") != MapGrid::kCellPixels)
        document.refuse("the map's tiles are not 32 x 32 pixels");
    return maps;
}

struct MapContent {
    int maps = 1;
    int tilesets = 0;
    int layers = 0;
    TmxMap map;
};

// Tile layers may stand in groups; object and image layers carry no tiles of the map. The groups
// are walked with a count, not by recursion, so that no file can exhaust the stack.
void readMapChildren(TiledDocument& document, MapContent& content) {
    int groups = 0; // open around the current element
    while (groups >= 0) {
        if (!document.nextChild()) {
            --groups; // the end of a group, or of the map
            continue;
        }
        const QStringView name = document.name();
        if (groups == 0 && name == QLatin1String("tileset")) {
            if (++content.tilesets > 1) document.refuse("the map uses more than one tileset");
            readTileset(document, content.map.files);
        } else if (name == QLatin1String("layer")) {
            if (++content.layers > 1) document.refuse("the map has more than one tile layer");
            content.map.tiles = readLayer(document, content.maps);
        } else if (name == QLatin1String("group")) {
            if (++groups > kDeepestGroups)
                document.refuse("the group layers are nested more than " +
                                std::to_string(kDeepestGroups) + " deep");
        } else {
            document.skipElement();
        }
    }
}

} // namespace

TmxMap readTmxMap(const std::string& path) {
    TiledDocument document(path, NamedBy::User);
    document.openRoot("map");
    MapContent content;
    content.maps = checkMapShape(document);
    content.map.files.push_back(path);
    content.map.text = document.bytes();
    readMapChildren(document, content);
    if (content.tilesets == 0) document.refuse("the map uses no tileset");
    if (content.layers == 0) document.refuse("the map has no tile layer");
    return content.map;
}

} // namespace kvo::tiled
