// Colar on an X display, with clipboard owners made by the test: one that never answers holds
// the editor up only for Colar's second, and not at start-up nor when the clipboard changes
// hands; owners that answer paste, a large text in INCR pieces and a Latin-1 text too, and so
// does the editor's own copy.

#include "ClipboardOwners.h"
#include "EditorFixture.h"

#include <QAction>

namespace {

using clipboard_owners::ServingClipboardOwner;
using clipboard_owners::SilentClipboardOwner;

// The clipboard's owner is there before the editor starts.
template <typename Owner>
struct OwnerFirst {
    Owner owner;
};

class ClipboardOnXTest : public EditorFixture {
protected:
    void SetUp() override {
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    }
    QAction& paste() { return child<QAction>("Colar1"); }
    QString statusRow() { return child<QLabel>("statusRow").text(); }
    // The tiles of the rectangle of `rows` x `columns` cells whose top-left is cell 1.
    std::string topLeft(int rows, int columns) {
        std::string tiles;
        for (int row = 0; row < rows; ++row)
            tiles += gridCells().substr(std::size_t(50 * row), std::size_t(columns)) + '/';
        return tiles;
    }
};

class SilentOwnerTest : public OwnerFirst<SilentClipboardOwner>, public ClipboardOnXTest {};

TEST_F(SilentOwnerTest, IsAskedOnlyByColarWhichGivesUpAndSaysSoInTheStatusRow) {
    QTest::qWait(100);
    owner.takeClipboard(); // two copies in the silent program
    owner.takeClipboard();
    QTest::qWait(300);
    EXPECT_EQ(owner.requestsSinceLastAsked(), 0) << "asked at start-up or on a change of hands";
    EXPECT_TRUE(paste().isEnabled());

    paste().trigger();
    EXPECT_EQ(owner.requestsSinceLastAsked(), 1);
    EXPECT_EQ(statusRow().toStdString(),
              "Nada colado: o dono da área de transferência não respondeu.");
    clickPalette(4);
    clickCell(1);
    EXPECT_EQ(topLeft(1, 2), "40/"); // the pencil's tile: no paste was waiting
}

struct Served {
    const char* name;
    QByteArray text;
    int pieceSize;
    bool offersUtf8;
    std::string topLeft; // the 2 x 3 cells at the top-left after the paste at cell 1
};

void PrintTo(const Served& served, std::ostream* out) { *out << served.name; }

// 8 MB of rows: more than the map takes, and far more than one piece of a transfer.
QByteArray largeBlock() { return QByteArray("123456789ABCDEFG\n").repeated(500000); }

class ServingOwnerTest : public OwnerFirst<ServingClipboardOwner>,
                         public ClipboardOnXTest,
                         public testing::WithParamInterface<Served> {
public:
    ServingOwnerTest()
        : OwnerFirst<ServingClipboardOwner>{ServingClipboardOwner(
              GetParam().text, GetParam().pieceSize, GetParam().offersUtf8)} {}
};

TEST_P(ServingOwnerTest, PastesWhatTheOwnerGives) {
    ASSERT_TRUE(paste().isEnabled());
    paste().trigger();
    EXPECT_TRUE(statusRow().isEmpty()) << statusRow().toStdString();
    clickCell(1);
    EXPECT_EQ(topLeft(2, 3), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(Owners, ServingOwnerTest,
                         testing::Values(Served{"UTF8_STRING", "12\n34\n", 65536, true, "120/340/"},
                                         Served{"STRING", "5\r\n6\r\n", 65536, false, "500/600/"},
                                         Served{"INCR", largeBlock(), 65536, true, "123/123/"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardOnXTest, TheEditorsOwnCopyPastes) {
    clickPalette(7);
    clickCell(51);
    child<QAction>("Selecionartudo1").trigger();
    child<QAction>("Copiar1").trigger();
    ASSERT_TRUE(paste().isEnabled());
    paste().trigger();
    clickCell(2); // the whole map, one column to the right
    EXPECT_EQ(topLeft(2, 3), "000/770/");
}

} // namespace
