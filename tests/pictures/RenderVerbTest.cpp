// kvo-map render, checked from outside: the PNG shows each cell's palette picture over the
// grid lines and the sky blue window, as the map view does right after opening the map, or
// with --no-grid the level as the game shows it, tile 0 as plain sky.
#include "JoinedMaps.h"
#include "ToolRun.h"
#include "kvo/BuiltinPictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kSky = qRgb(166, 202, 240);
constexpr QRgb kGridLine = qRgb(224, 224, 224);
constexpr QRgb kMagenta = qRgb(255, 0, 255);

struct ToolResult {
    int exitCode;
    QString errors;
};

ToolResult render(const QStringList& operands) {
    std::vector<std::string> args{"render"};
    for (const QString& operand : operands)
        args.push_back(operand.toStdString());
    const RunOutcome outcome = runTool(args);
    return {outcome.status, QString::fromStdString(outcome.err)};
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Row 1 holds every kind once, from cell 1 on; the rest of the map is empty.
QByteArray everyKindMap() {
    QByteArray text;
    for (int row = 0; row < 10; ++row) {
        QByteArray line(50, '0');
        if (row == 0) line.replace(0, 17, "0123456789ABCDEFG");
        text += line + '*';
    }
    return text;
}

class RenderVerb : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(RenderVerb, DrawsEveryKindOverTheGridAndTheSky) {
    writeFile(path("map.txt"), everyKindMap());
    const ToolResult run = render({path("map.txt"), path("out.png")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage scene(path("out.png"));
    ASSERT_EQ(scene.size(), QSize(1600, 320));

    EXPECT_EQ(scene.pixel(16, 16), kSky);           // tile 0 shows the window through its frame
    EXPECT_EQ(scene.pixel(31, 100), kGridLine);     // the grid line at the right of column 1
    EXPECT_EQ(scene.pixel(5, 0), qRgb(96, 96, 96)); // tile 0's dark top edge
    EXPECT_EQ(scene.pixel(63, 31),
              kvo::pictures::paletteTilePicture(1).pixel(31, 31)); // tile 1 covers its grid line
    for (int kind = 0; kind < 17; ++kind) {
        const QImage picture = kvo::pictures::paletteTilePicture(kind);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb own = picture.pixel(x, y);
                const QRgb behind = (x == 31 || y == 31) ? kGridLine : kSky;
                ASSERT_EQ(scene.pixel(32 * kind + x, y), own == kMagenta ? behind : own)
                    << "kind " << kind << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(scene.pixel(1599, 319), kGridLine);
    EXPECT_EQ(scene.pixel(1598 - 32, 300), kSky);
}

TEST_F(RenderVerb, ReadErrorsWriteNothing) {
    const struct {
        const char* map;
        QByteArray content;
        const char* message;
    } cases[] = {
        {"missing.txt", {}, "File not found"},
        {"lower.txt", QByteArray("0a") + QByteArray(508, '0'), "'a' is not a valid integer value"},
    };
    writeFile(path("lower.txt"), cases[1].content);
    for (const auto& c : cases) {
        const ToolResult run = render({path(c.map), path("out.png")});
        EXPECT_EQ(run.exitCode, 1) << c.map;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.png"))) << c.map;
    }
}

// Map `seed`: cell n holds tile (seed + n) mod 17, so every map and every cell differ.
QByteArray seededMap(int seed) {
    static const char tiles[] = "0123456789ABCDEFG";
    QByteArray text;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 50; ++column)
            text += tiles[(seed + 50 * row + column) % 17];
        text += '*';
    }
    return text;
}

// Row `row` (0 ... 9) of every map of `maps`, side by side, each joined row followed by `end`.
QByteArray joinedRows(const std::vector<QByteArray>& maps, const QByteArray& end) {
    QByteArray text;
    for (int row = 0; row < 10; ++row) {
        for (const QByteArray& map : maps)
            text += map.mid(51 * row, 50);
        text += end;
    }
    return text;
}

TEST_F(RenderVerb, AJoinedMapIsTheSingleRendersSideBySideWithOrWithoutTheOption) {
    const std::vector<QByteArray> maps = {seededMap(0), seededMap(5), everyKindMap()};
    QImage singles[3];
    for (int k = 0; k < 3; ++k) {
        writeFile(path("single.txt"), maps[static_cast<std::size_t>(k)]);
        ASSERT_EQ(render({path("single.txt"), path("single.png")}).exitCode, 0);
        singles[k] = QImage(path("single.png"));
    }
    for (const QByteArray& end : {QByteArray("*"), QByteArray("\r\n")}) {
        writeFile(path("joined.txt"), joinedRows(maps, end));
        const ToolResult run =
            render({QStringLiteral("--joined"), path("joined.txt"), path("joined.png")});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage joined(path("joined.png"));
        ASSERT_EQ(joined.size(), QSize(4800, 320));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(joined.copy(1600 * k, 0, 1600, 320), singles[k]) << "map " << k << end.size();
        // A joined map is told apart without the option, as the editor tells it apart.
        ASSERT_EQ(render({path("joined.txt"), path("told.png")}).exitCode, 0);
        EXPECT_EQ(QImage(path("told.png")), joined);
    }
}

TEST_F(RenderVerb, AJoinedMapOfTheWrongShapeNamesTheRowAndColumn) {
    const QByteArray two = joinedRows({seededMap(1), seededMap(2)}, "*");
    QByteArray shortRow = two;
    shortRow.remove(101 * 3 + 40, 1); // row 4 loses a tile
    QByteArray notATile = two;
    notATile[101 * 2 + 7] = 'x';
    const struct {
        const char* name;
        QByteArray content;
        const char* message;
    } cases[] = {
        {"short.txt", shortRow, "row 4, column 100: the row ends after 99 tiles; row 1 holds 100"},
        {"tile.txt", notATile, "row 3, column 8: 'x' is not a tile character"},
        {"lf.txt", joinedRows({seededMap(1)}, "\n"),
         "row 1, column 51: the byte 0x0A is not a tile"},
        {"odd.txt", joinedRows({seededMap(1).left(30)}, "*"),
         "row 1, column 31: the row ends after 30"},
        {"rows.txt", two.left(101 * 9), "row 10, column 1: the file ends"},
        {"extra.txt", two + "0", "row 11, column 1: a joined map ends after its tenth row"},
        {"nostars.txt", QByteArray(500, '3'), "row 1, column 501: the file ends"},
    };
    for (const auto& c : cases) {
        writeFile(path(c.name), c.content);
        const ToolResult run = render({QStringLiteral("--joined"), path(c.name), path("out.png")});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.png"))) << c.name;
    }
}

TEST_F(RenderVerb, WrongNumberOfOperandsIsAUsageError) {
    EXPECT_EQ(render({path("map.txt")}).exitCode, 2);
    EXPECT_EQ(render({path("map.txt"), path("out.png"), "--settings"}).exitCode, 2);
    EXPECT_EQ(
        render({path("map.txt"), path("out.png"), "--settings", path("a"), "--settings", path("b")})
            .exitCode,
        2);
}

// A picture of `width` x `height` all sky blue.
QImage sky(int width, int height) {
    QImage plain(width, height, QImage::Format_RGB32);
    plain.fill(kSky);
    return plain;
}

// A picture in `colour` with a magenta bottom row, 40 x 40 so that only its top-left part shows.
void writePicture(const QString& file, QRgb colour) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    for (int x = 0; x < 40; ++x)
        picture.setPixel(x, 39, kMagenta);
    ASSERT_TRUE(picture.save(file, "BMP"));
}

TEST_F(RenderVerb, DrawsThePicturesTheSettingsNameAndSkipsMissingOnes) {
    writeFile(path("map.txt"), everyKindMap());
    writePicture(path("red.bmp"), qRgb(200, 0, 0));
    // A PNG picture keeps its own transparency: its left half lets the sky through.
    QImage half(32, 32, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            half.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(half.save(path("half.png"), "PNG"));
    writeFile(path("config"), "[FIGURAS]\r\n1=" + path("red.bmp").toUtf8() +
                                  "\r\n2=" + path("missing.bmp").toUtf8() +
                                  "\r\n3=\r\n4=" + path("half.png").toUtf8() + "\r\n");
    const ToolResult run = render({path("map.txt"), path("out.png"), "--settings", path("config")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString());
    const QImage scene(path("out.png"));
    EXPECT_EQ(scene.pixel(32 + 31, 31), qRgb(200, 0, 0)); // its top-left 32 x 32 only
    EXPECT_EQ(scene.pixel(32 * 4 + 4, 16), kSky);
    EXPECT_EQ(scene.pixel(32 * 4 + 24, 16), qRgb(0, 0, 255));
    for (int kind : {2, 3})
        EXPECT_EQ(scene.pixel(32 * kind + 16, 16),
                  kvo::pictures::paletteTilePicture(kind).pixel(16, 16));
}

TEST_F(RenderVerb, APictureThatFailsIsReportedAndNothingIsWritten) {
    writeFile(path("map.txt"), everyKindMap());
    writeFile(path("damaged.bmp"), "BM damaged");
    writeFile(path("tile.png"), "png");
    writeFile(path("tile.gif"), "GIF89a");
    writeFile(path("damaged.emf"), "not a metafile");
    const struct {
        const char* picture;
        const char* message;
    } cases[] = {
        {"damaged.bmp", ": Bitmap image is not valid\n"},
        {"tile.png", ": PNG image is not valid\n"},
        {"tile.gif", ": Unknown picture file extension (.gif)\n"},
        {"damaged.emf", nullptr}, // through the offscreen application object, with no display
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        writeFile(path("config"), "[FIGURAS]\r\n5=" + path(c.picture).toUtf8() + "\r\n");
        const ToolResult run =
            render({path("map.txt"), path("out.png"), "--settings", path("config")});
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        if (c.message) {
            EXPECT_EQ(run.errors, path(c.picture) + QString::fromUtf8(c.message));
        } else {
            EXPECT_FALSE(run.errors.isEmpty());
        }
        EXPECT_FALSE(QFile::exists(path("out.png")));
    }
}

TEST_F(RenderVerb, WithoutTheGridAndEnlargedWithoutSmoothing) {
    writeFile(path("map.txt"), everyKindMap());
    ASSERT_EQ(render({path("map.txt"), path("grid.png")}).exitCode, 0);
    const ToolResult run =
        render({QStringLiteral("--no-grid"), path("map.txt"), path("plain.png")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage grid(path("grid.png")), plain(path("plain.png"));
    ASSERT_EQ(plain.size(), QSize(1600, 320));
    // Every transparent pixel shows the sky, also where the grid lines were.
    for (const int kind : {15, 16}) {
        const QImage picture = kvo::pictures::paletteTilePicture(kind);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (picture.pixel(x, y) != kMagenta) continue;
                ASSERT_EQ(plain.pixel(32 * kind + x, y), kSky) << kind << " " << x << "," << y;
            }
    }
    EXPECT_EQ(grid.pixel(32 * 16 + 31, 1), kGridLine);
    EXPECT_EQ(plain.copy(0, 0, 32, 32), sky(32, 32)); // cell 1 holds tile 0: no frame
    for (int kind = 1; kind < 17;
         ++kind) // pictures that cover their cell's grid line look the same
        EXPECT_EQ(plain.pixel(32 * kind + 10, 10), grid.pixel(32 * kind + 10, 10)) << kind;

    for (const int scale : {1, 3, 8}) {
        const ToolResult scaled = render(
            {QStringLiteral("--scale"), QString::number(scale), path("map.txt"), path("big.png")});
        ASSERT_EQ(scaled.exitCode, 0) << scaled.errors.toStdString();
        const QImage big(path("big.png"));
        ASSERT_EQ(big.size(), QSize(1600, 320) * scale);
        EXPECT_EQ(big.convertToFormat(QImage::Format_RGB32),
                  grid.scaled(grid.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_RGB32))
            << scale;
    }
}

TEST_F(RenderVerb, WithoutTheGridTileZeroIsPlainSkyAsInTheGame) {
    writeFile(path("empty.txt"), QByteArray(510, '0'));
    writePicture(path("red.bmp"), qRgb(200, 0, 0));
    writeFile(path("config"), "[FIGURAS]\r\n0=" + path("red.bmp").toUtf8() + "\r\n");
    for (const bool ownPicture : {false, true}) {
        SCOPED_TRACE(ownPicture);
        QStringList settings;
        if (ownPicture) settings = QStringList{QStringLiteral("--settings"), path("config")};
        ASSERT_EQ(render(QStringList{QStringLiteral("--no-grid"), QStringLiteral("--scale"),
                                     QStringLiteral("2"), path("empty.txt"), path("plain.png")} +
                         settings)
                      .exitCode,
                  0);
        EXPECT_EQ(QImage(path("plain.png")).convertToFormat(QImage::Format_RGB32), sky(3200, 640));
        // With the grid the map stays as the editor shows it, tile 0's picture and all.
        ASSERT_EQ(render(QStringList{path("empty.txt"), path("grid.png")} + settings).exitCode, 0);
        EXPECT_EQ(QImage(path("grid.png")).pixel(5, 0),
                  ownPicture ? qRgb(200, 0, 0) : qRgb(96, 96, 96));
    }
}

TEST_F(RenderVerb, ThePictureGoesToStandardOutputForADash) {
    writeFile(path("map.txt"), everyKindMap());
    ASSERT_EQ(render({path("map.txt"), path("file.png")}).exitCode, 0);
    const RunOutcome piped = runTool({"render", path("map.txt").toStdString(), "-"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    QImage fromStream;
    ASSERT_TRUE(fromStream.loadFromData(QByteArray::fromStdString(piped.out), "PNG"));
    EXPECT_EQ(fromStream, QImage(path("file.png")));
    EXPECT_FALSE(QFile::exists(path("-")));
}

// No render makes more pixels than any picture may hold (2^26): a larger one would take
// gigabytes to draw, and readers refuse it. The refusal names the size and the largest scale
// that fits, and nothing is written; the largest render accepted stays far below a gigabyte.
TEST_F(RenderVerb, APictureBeyondThePixelLimitIsRefusedNamingTheLargestScaleThatFits) {
    const struct {
        std::vector<int> maps;
        const char* scale;
        std::string err; // after "MAP: "
    } refused[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         "8",
         "at --scale 8 the picture would be 128000 x 2560 pixels, more than the 67108864 (2^26) "
         "a picture may hold; --scale 3 is the largest that fits"},
        {{1, 2, 3},
         "7",
         "at --scale 7 the picture would be 33600 x 2240 pixels, more than the 67108864 (2^26) a "
         "picture may hold; --scale 6 is the largest that fits"},
    };
    const QString out = path("out.png");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.maps.size());
        writeFile(path("joined.txt"), QByteArray::fromStdString(joinedSeededText(c.maps, "*")));
        const ToolResult run =
            render({QStringLiteral("--scale"), QLatin1String(c.scale), path("joined.txt"), out});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(), path("joined.txt").toStdString() + ": " + c.err + "\n");
        EXPECT_FALSE(QFile::exists(out));
    }
    // Two maps at --scale 8: 65 536 000 pixels.
    writeFile(path("two.txt"), QByteArray::fromStdString(joinedSeededText({1, 2}, "*")));
    const RunOutcome largest =
        runTool({"render", "--scale", "8", path("two.txt").toStdString(), out.toStdString()});
    ASSERT_EQ(largest.status, 0) << largest.err;
    EXPECT_EQ(QImageReader(out).size(), QSize(25600, 2560));
    EXPECT_LT(largest.peakKilobytes, 600 * 1024) << "peak of " << largest.peakKilobytes << " KB";
}

} // namespace
