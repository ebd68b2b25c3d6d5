// The status row: parts that stay and, over them, the newest message for a few seconds, in the
// palette panel's bottom row between the tool texts' left edge and the cell position, which
// keeps its place.

#include "EditorFixture.h"

#include "status/StatusRow.h"

#include <QSignalSpy>

namespace {

using kvo::ui::StatusPart;
using kvo::ui::StatusRow;
using namespace std::chrono_literals;

TEST(StatusRowTest, ShowsTheNewestMessageUntilItsTimeIsUp) {
    StatusRow status(50ms);
    QSignalSpy changes(&status, &StatusRow::messageChanged);
    EXPECT_TRUE(status.message().isEmpty());
    status.showMessage("primeira");
    status.showMessage("segunda");
    EXPECT_EQ(status.message(), "segunda");
    EXPECT_TRUE(QTest::qWaitFor([&status] { return status.message().isEmpty(); }));
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[1][0].toString(), "segunda");
    EXPECT_EQ(changes[2][0].toString(), QString());
}

TEST(StatusRowTest, APartStaysUnderTheMessagesUntilItIsEmptied) {
    StatusRow status(50ms);
    QSignalSpy shown(&status, &StatusRow::shownChanged);
    status.setPart(StatusPart::Playability, QString::fromUtf8("Jogável: sim, sem bônus"));
    status.setPart(StatusPart::Playability, QString::fromUtf8("Jogável: sim, sem bônus"));
    EXPECT_EQ(shown.size(), 1) << "the same text again is no change";
    status.showMessage("Nada colado");
    EXPECT_EQ(status.shown(), "Nada colado");
    status.setPart(StatusPart::Playability, QString::fromUtf8("Jogável: sim, 1 de 2 bônus"));
    EXPECT_EQ(status.shown(), "Nada colado") << "a part changed under a message stays under it";
    EXPECT_TRUE(QTest::qWaitFor([&status] { return status.message().isEmpty(); }));
    EXPECT_EQ(status.shown(), QString::fromUtf8("Jogável: sim, 1 de 2 bônus"));
    EXPECT_EQ(shown.last()[0].toString(), status.shown());
    status.setPart(StatusPart::Playability, QString());
    EXPECT_TRUE(status.shown().isEmpty());
}

class StatusRowOnScreenTest : public EditorFixture {
protected:
    QLabel& row() { return child<QLabel>("statusRow"); }
    StatusRow& status() { return editor.session().statusRow(); }
};

TEST_F(StatusRowOnScreenTest, StandsInTheBottomRowUpToTheCellPosition) {
    const QLabel& position = child<QLabel>("cellPosition");
    EXPECT_EQ(row().geometry(), QRect(120, position.y(), position.x() - 120, position.height()));
    EXPECT_EQ(position.geometry(), QRect(484, 134, 200, 14));
    EXPECT_EQ(row().parent(), &child<QWidget>("Panel1"));
    EXPECT_TRUE(row().text().isEmpty());
}

TEST_F(StatusRowOnScreenTest, ShowsTheSessionsMessageAndEndsALongOneInAnEllipsis) {
    status().showMessage(QString::fromUtf8("Nada colado"));
    EXPECT_EQ(row().text(), QString::fromUtf8("Nada colado"));
    EXPECT_TRUE(row().toolTip().isEmpty());
    const QString longMessage = QString::fromUtf8("Uma mensagem longa demais. ").repeated(5);
    status().showMessage(longMessage);
    EXPECT_TRUE(row().text().endsWith(QChar(0x2026))) << row().text().toStdString();
    EXPECT_LE(row().fontMetrics().horizontalAdvance(row().text()), row().width());
    EXPECT_EQ(row().toolTip(), longMessage);
    EXPECT_EQ(row().size(), QSize(364, 14)); // a long text asks for no new layout
}

TEST_F(StatusRowOnScreenTest, ShowsAPartAndTheMessageOverIt) {
    status().setPart(StatusPart::Playability, QString::fromUtf8("Jogável: sim, sem bônus"));
    EXPECT_EQ(row().text(), QString::fromUtf8("Jogável: sim, sem bônus"));
    status().showMessage(QString::fromUtf8("Nada colado"));
    EXPECT_EQ(row().text(), QString::fromUtf8("Nada colado"));
}

} // namespace
