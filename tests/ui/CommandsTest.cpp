// The command guard and the registry: a failing command shows the error box, stops where it
// failed, and the editor goes on; a command run by another stops that one too.

#include "commands/CommandRegistry.h"
#include "prompts/ScriptedPrompts.h"

#include "kvo/Errors.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using kvo::ui::Command;
using Kind = kvo::ui::ShownPrompt::Kind;

class CommandsTest : public testing::Test {
protected:
    CommandsTest() { commands.addActions(kvo::ui::CommandOwner::MainWindow, owner); }

    kvo::ui::ScriptedPrompts prompts;
    kvo::ui::CommandGuard guard{prompts};
    kvo::ui::CommandRegistry commands{guard};
    QWidget owner;
    QStringList steps;
};

TEST_F(CommandsTest, ErrorsOfEveryKindEndInTheErrorBoxAndTheEditorGoesOn) {
    const std::vector<std::function<void()>> failures = {
        [] { throw kvo::InOutError("Disk full", 28); },
        [] { throw kvo::ConversionError('a'); },
        [] { throw std::runtime_error("I/O error 5"); },
    };
    for (const auto& failure : failures) {
        commands.setBody(Command::OpenMap, [&] {
            steps << "before";
            failure();
            steps << "after";
        });
        commands.run(Command::OpenMap);
    }
    EXPECT_EQ(steps, QStringList({"before", "before", "before"}));
    EXPECT_EQ(prompts.texts(Kind::Error),
              QStringList({"Disk full.", "'a' is not a valid integer value.", "I/O error 5."}));
}

TEST_F(CommandsTest, ACommandRunByAnotherStopsBothAndShowsOneBox) {
    commands.setBody(Command::PushRecentFile, [&] {
        steps << "inner";
        throw kvo::InOutError("File access denied", 13);
    });
    commands.setBody(Command::OpenMap, [&] {
        steps << "outer";
        commands.run(Command::PushRecentFile);
        steps << "outer after inner";
    });
    owner.findChild<QAction*>("abrir")->trigger();
    EXPECT_EQ(steps, QStringList({"outer", "inner"}));
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"File access denied."});
    commands.run(Command::OpenMap); // the guard is ready again
    EXPECT_EQ(prompts.texts(Kind::Error).size(), 2);
}

TEST_F(CommandsTest, EachCommandIsOneHiddenActionOfItsOwnerWithOneBody) {
    int runs = 0;
    commands.setBody(Command::RedrawMap, [&] { ++runs; });
    QAction* action = commands.action(Command::RedrawMap);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->objectName(), QString("atualizarmapa"));
    EXPECT_FALSE(action->isVisible());
    commands.run(Command::RedrawMap);
    action->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(commands.action(Command::StoreRecentFiles), nullptr); // the picture dialog's
    commands.run(Command::JoinMaps);                                // no body yet: nothing happens
    EXPECT_TRUE(prompts.shown().empty());
}

TEST(CommandTable, EachCommandStandsAtItsIdWithAnObjectNameOfItsOwn) {
    std::set<std::string> names;
    const auto& table = kvo::ui::commandTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(static_cast<std::size_t>(table[k].id), k) << table[k].objectName;
        EXPECT_TRUE(names.insert(table[k].objectName).second) << table[k].objectName;
    }
}

TEST_F(CommandsTest, AGuardedSignalHandlerEndsInTheErrorBox) {
    QAction trigger;
    kvo::ui::connectGuarded(guard, &trigger, &QAction::triggered, &owner,
                            [&] { throw kvo::InOutError("Disk full", 28); });
    trigger.trigger();
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"Disk full."});
}

} // namespace
