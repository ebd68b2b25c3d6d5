#include "kvo/TiledFiles.h"

#include "kvo/FormatFiles.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kvo::tiled {

namespace {

constexpr int kTilePixels = MapGrid::kCellPixels;
constexpr int kStripWidth = kTilePixels * kTileKindCount;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
QString number(int value) { return QString::number(value); }

// Tiled's own layout: one space of indentation per level.
class TiledWriter {
public:
    TiledWriter() : xml_(&bytes_) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
        xml_.writeStartDocument();
    }
    QXmlStreamWriter& xml() { return xml_; }
    std::string finish() {
        xml_.writeEndDocument();
        return bytes_.toStdString();
    }

private:
    QByteArray bytes_;
    QXmlStreamWriter xml_;
};

// Tile i is global id i + 1, but tile 0 is no tile at all in the game, so its cells are left
// empty (global id 0) and the map's background shows there as the sky does.
int globalIdOf(int tile) { return tile == 0 ? 0 : tile + 1; }

// Rows of global tile ids, each ended by a comma but the last, one row a line.
QString csvRows(const MapGrid& tiles) {
    const MapSize& size = tiles.size();
    QString csv = QStringLiteral("\n");
    for (int cell = 1; cell <= size.cells(); ++cell) {
        csv += number(globalIdOf(tiles.tileAt(cell)));
        if (cell < size.cells()) csv += QLatin1Char(',');
        if (size.columnOf(cell) == size.columns()) csv += QLatin1Char('\n');
    }
    return csv;
}

void writeTileSize(QXmlStreamWriter& xml) {
    xml.writeAttribute(QStringLiteral("tilewidth"), number(kTilePixels));
    xml.writeAttribute(QStringLiteral("tileheight"), number(kTilePixels));
}

// The corners of a tile that lie inside its material, for Tiled's corner terrain sets.
enum Corners {
    kTopRight = 1,
    kBottomRight = 2,
    kBottomLeft = 4,
    kTopLeft = 8,
    kTop = kTopLeft | kTopRight,
    kBottom = kBottomLeft | kBottomRight,
    kAll = kTop | kBottom,
};

struct TerrainPiece {
    int tile;
    int corners;
};

// A terrain set of Tiled: one material, shown by `setTile` and `materialTile`, and its pieces.
struct TerrainSet {
    const char* name; // UTF-8
    const char* colour;
    int setTile;
    int materialTile;
    std::vector<TerrainPiece> pieces;
};

// The block's nine pieces mark the corners where block meets block, so Tiled's terrain brush
// draws a block of any size with its corners and sides; water and lava have their top piece
// under corners outside the liquid and their body under every other part.
const std::vector<TerrainSet>& terrainSets() {
    static const std::vector<TerrainSet> sets{
        {"Bloco",
         "#df6f1f",
         3,
         1,
         {{1, kAll},
          {2, kBottomRight},
          {3, kBottom},
          {4, kBottomLeft},
          {5, kTopRight | kBottomRight},
          {6, kTopLeft | kBottomLeft},
          {7, kTopRight},
          {8, kTop},
          {9, kTopLeft}}},
        {"\u00c1gua", "#0090e0", 12, 11, {{11, kAll}, {12, kBottom}}},
        {"Lava", "#d83000", 14, 13, {{13, kAll}, {14, kBottom}}},
    };
    return sets;
}

// Tiled's Wang id of `corners`: the colour of top, top-right, right, bottom-right, bottom,
// bottom-left, left and top-left, where a corner set leaves the sides 0.
QString wangId(int corners) {
    const auto colour = [&](int corner) { return (corners & corner) ? "1" : "0"; };
    return QStringLiteral("0,%1,0,%2,0,%3,0,%4")
        .arg(QLatin1String(colour(kTopRight)), QLatin1String(colour(kBottomRight)),
             QLatin1String(colour(kBottomLeft)), QLatin1String(colour(kTopLeft)));
}

// The <wangsets> element as Tiled 1.8 writes it.
void writeTerrainSets(QXmlStreamWriter& xml) {
    xml.writeStartElement(QStringLiteral("wangsets"));
    for (const TerrainSet& set : terrainSets()) {
        xml.writeStartElement(QStringLiteral("wangset"));
        xml.writeAttribute(QStringLiteral("name"), QString::fromUtf8(set.name));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("corner"));
        xml.writeAttribute(QStringLiteral("tile"), number(set.setTile));
        xml.writeEmptyElement(QStringLiteral("wangcolor"));
        xml.writeAttribute(QStringLiteral("name"), QString::fromUtf8(set.name));
        xml.writeAttribute(QStringLiteral("color"), QLatin1String(set.colour));
        xml.writeAttribute(QStringLiteral("tile"), number(set.materialTile));
        xml.writeAttribute(QStringLiteral("probability"), QStringLiteral("1"));
        for (const TerrainPiece& piece : set.pieces) {
            xml.writeEmptyElement(QStringLiteral("wangtile"));
            xml.writeAttribute(QStringLiteral("tileid"), number(piece.tile));
            xml.writeAttribute(QStringLiteral("wangid"), wangId(piece.corners));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Where the tile layer's <data> elements stand in a TMX text, in characters, from the start of
// each to its end, and how wide the layer is.
struct TileLayer {
    int width = -1;
    std::vector<std::pair<qint64, qint64>> data;
};

// Whether an element named `name` inside the elements `open` is a tile layer as the reader takes
// one: in the map, or in groups in it.
bool isTileLayer(const QList<QString>& open, QStringView name) {
    if (name != QLatin1String("layer") || open.isEmpty()) return false;
    for (qsizetype k = 1; k < open.size(); ++k)
        if (open[k] != QLatin1String("group")) return false;
    return true;
}

// The first tile layer of `text` and its <data> children, as the reader finds them; none when
// there is no such layer or the text is no well-formed XML. The reader's offset after a token
// of text is past the '<' that ended it, so a tag's start is looked for back from the offset.
std::optional<TileLayer> findTileLayer(const QString& text) {
    QXmlStreamReader xml(text);
    QList<QString> open; // the elements around the token, the map first
    TileLayer layer;
    qsizetype layerDepth = -1;
    qint64 dataStart = -1;
    while (!xml.atEnd()) {
        const qint64 before = xml.characterOffset();
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (layerDepth < 0 && isTileLayer(open, xml.name())) {
                layerDepth = open.size();
                layer.width = xml.attributes().value(QLatin1String("width")).toInt();
            } else if (open.size() == layerDepth + 1 && xml.name() == QLatin1String("data")) {
                dataStart = text.lastIndexOf(QLatin1String("<data"), before);
            }
            open.push_back(xml.name().toString());
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
            if (open.size() == layerDepth + 1 && dataStart >= 0)
                layer.data.emplace_back(std::exchange(dataStart, -1), xml.characterOffset());
            if (open.size() == layerDepth) break;
        }
    }
    if (layerDepth < 0 || xml.hasError()) return std::nullopt;
    return layer;
}

} // namespace

std::string tmxWithTiles(const std::string& tmx, const std::string& path, const MapGrid& tiles) {
    const auto refuse = [&path](const std::string& why) {
        return FileRefusal(visible(path) + ": " + why + "; nothing was written");
    };
    // A byte order mark, which Qt's decoder drops, is kept as it stands.
    const std::string_view mark = "\xEF\xBB\xBF";
    const std::size_t start = std::string_view(tmx).starts_with(mark) ? mark.size() : 0;
    QString text = QString::fromUtf8(tmx.data() + start, qsizetype(tmx.size() - start));
    if (text.toUtf8().toStdString() != tmx.substr(start))
        throw refuse("the map is no UTF-8 text, so its tiles cannot be written into it");
    const std::optional<TileLayer> layer = findTileLayer(text);
    if (!layer || layer->data.empty())
        throw refuse("the file holds no tile layer to write the tiles into");
    if (layer->width != tiles.size().columns())
        throw refuse("the file's tile layer is " + std::to_string(layer->width) +
                     " tiles wide, the map " + std::to_string(tiles.size().columns()));
    // The first <data> gets the tiles as CSV, any other goes; last first, so that the earlier
    // places stay where they are.
    for (auto it = layer->data.rbegin(); it != layer->data.rend(); ++it)
        text.replace(it->first, it->second - it->first,
                     it + 1 == layer->data.rend() ? QStringLiteral("<data encoding=\"csv\">") +
                                                        csvRows(tiles) + QStringLiteral("</data>")
                                                  : QString());
    return tmx.substr(0, start) + text.toUtf8().toStdString();
}

std::string tmxText(const MapGrid& tiles, const std::string& tilesetSource) {
    const int width = tiles.size().columns();
    TiledWriter writer;
    QXmlStreamWriter& xml = writer.xml();
    xml.writeStartElement(QStringLiteral("map"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.8"));
    xml.writeAttribute(QStringLiteral("orientation"), QStringLiteral("orthogonal"));
    xml.writeAttribute(QStringLiteral("renderorder"), QStringLiteral("right-down"));
    xml.writeAttribute(QStringLiteral("width"), number(width));
    xml.writeAttribute(QStringLiteral("height"), number(tiles.size().rows()));
    writeTileSize(xml);
    xml.writeAttribute(QStringLiteral("infinite"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("backgroundcolor"), kSkyBlue.name());
    xml.writeAttribute(QStringLiteral("nextlayerid"), QStringLiteral("2"));
    xml.writeAttribute(QStringLiteral("nextobjectid"), QStringLiteral("1"));
    xml.writeEmptyElement(QStringLiteral("tileset"));
    xml.writeAttribute(QStringLiteral("firstgid"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("source"), text(tilesetSource));
    xml.writeStartElement(QStringLiteral("layer"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("map"));
    xml.writeAttribute(QStringLiteral("width"), number(width));
    xml.writeAttribute(QStringLiteral("height"), number(tiles.size().rows()));
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("csv"));
    xml.writeCharacters(csvRows(tiles));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    return writer.finish();
}

std::string tilesetText(const std::string& name, const std::string& imageSource) {
    TiledWriter writer;
    QXmlStreamWriter& xml = writer.xml();
    xml.writeStartElement(QStringLiteral("tileset"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.8"));
    xml.writeAttribute(QStringLiteral("name"), text(name));
    writeTileSize(xml);
    xml.writeAttribute(QStringLiteral("tilecount"), number(kTileKindCount));
    xml.writeAttribute(QStringLiteral("columns"), number(kTileKindCount));
    xml.writeEmptyElement(QStringLiteral("image"));
    xml.writeAttribute(QStringLiteral("source"), text(imageSource));
    xml.writeAttribute(QStringLiteral("width"), number(kStripWidth));
    xml.writeAttribute(QStringLiteral("height"), number(kTilePixels));
    for (const TileKind& kind : tileCatalogue()) {
        xml.writeStartElement(QStringLiteral("tile"));
        xml.writeAttribute(QStringLiteral("id"), number(kind.index));
        xml.writeAttribute(QStringLiteral("type"), QString::fromUtf8(kind.tileText));
        xml.writeStartElement(QStringLiteral("properties"));
        xml.writeEmptyElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("name"));
        xml.writeAttribute(QStringLiteral("value"), QString(QLatin1Char(kind.character)));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    writeTerrainSets(xml);
    xml.writeEndElement();
    return writer.finish();
}

QImage tileStrip(const TilePalette& palette) {
    QImage strip(kStripWidth, kTilePixels, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < kTileKindCount; ++i)
        drawCellPicture(painter, QPoint(kTilePixels * i, 0), palette.picture(i));
    return strip;
}

std::vector<FileContent> tilesetFiles(const std::string& folder, const std::string& stem,
                                      const TilePalette& palette) {
    const std::filesystem::path place(folder);
    const std::string strip = stem + "-tiles.png";
    return {{(place / strip).string(), pngBytes(tileStrip(palette))},
            {(place / (stem + "-tiles.tsx")).string(), tilesetText(stem + "-tiles", strip)}};
}

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string worldText(const std::vector<std::string>& tmxFiles) {
    QJsonArray maps;
    for (std::size_t k = 0; k < tmxFiles.size(); ++k) {
        maps.append(QJsonObject{
            {QStringLiteral("fileName"), text(tmxFiles[k])},
            {QStringLiteral("x"), static_cast<int>(k) * kMapWidth},
            {QStringLiteral("y"), 0},
            {QStringLiteral("width"), kMapWidth},
            {QStringLiteral("height"), kMapHeight},
        });
    }
    const QJsonObject world{{QStringLiteral("maps"), maps},
                            {QStringLiteral("onlyShowAdjacentMaps"), false},
                            {QStringLiteral("type"), QStringLiteral("world")}};
    return QJsonDocument(world).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace kvo::tiled
