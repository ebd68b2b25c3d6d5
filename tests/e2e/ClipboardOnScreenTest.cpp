// The editor on screen while a program that never answers holds the clipboard: from start-up,
// through the clipboard changing hands and a click on the map, its event loop is never held up
// for more than 200 ms; Ctrl+V asks the owner once, gives up within its second and says so in
// the status row, and the editor goes on answering at once.

#include "ClipboardOwners.h"
#include "OnScreenFixture.h"
#include "WindowPing.h"

#include <X11/keysym.h>

namespace {

using namespace onscreen;
using namespace std::chrono_literals;
using clipboard_owners::SilentClipboardOwner;

constexpr auto kLongestStall = 200ms;
constexpr auto kColarLimit = 1000ms;
constexpr auto kPatience = 20000ms; // Qt alone waits 5 s for each of its questions

// Whether `area` of `shot` holds any dark pixel: text.
bool showsText(const QImage& shot) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 96) return true;
    return false;
}

class ClipboardOnScreenTest : public OnScreenTest {};

TEST_F(ClipboardOnScreenTest, ASilentOwnerHoldsTheEditorUpOnlyForColarsSecond) {
    SilentClipboardOwner owner;
    startEditor();
    const auto window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    const auto map = waitForMap(*window);
    ASSERT_TRUE(map) << "no map on the screen";
    WindowPing ping(xcb_window_t(window->id));
    const auto expectNoStall = [&](const char* during) {
        const auto longest = ping.longestFor(1500ms, kPatience);
        ASSERT_TRUE(longest) << "no answer " << during;
        EXPECT_LT(longest->count(), kLongestStall.count()) << "held up " << during;
    };
    expectNoStall("after start-up");
    for (const char* during : {"after a copy elsewhere", "after another copy"}) {
        owner.takeClipboard();
        expectNoStall(during);
    }
    x.click(*map + kvo::xdriver::cellCentre(53));
    expectNoStall("after a click on the map");
    EXPECT_EQ(owner.requestsSinceLastAsked(), 0) << "the owner was asked before Colar";

    // The click changed the map: the row says "Alterado", and the message comes over it.
    const QRect statusRow = kvo::xdriver::statusRowArea().translated(*map);
    const QImage beforeColar = x.grab(statusRow);
    ASSERT_TRUE(eventually([&] { return x.hasFocus(*window); }));
    x.pressKeys({XK_Control_L, XK_v});
    const auto colar = ping.longestFor(1500ms, kPatience);
    ASSERT_TRUE(colar) << "no answer after Ctrl+V";
    EXPECT_LT(colar->count(), (kColarLimit + kLongestStall).count());
    EXPECT_TRUE(eventually([&] {
        const QImage row = x.grab(statusRow);
        return row != beforeColar && showsText(row);
    })) << "the status row says nothing";
    EXPECT_EQ(owner.requestsSinceLastAsked(), 1);
    expectNoStall("after Colar");
}

} // namespace
