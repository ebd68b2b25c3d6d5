// The command guard and the registry: a failing command shows the error box, stops where it
// failed, and the editor goes on; a command run by another stops that one too. Entries run their
// command with their argument, and their states follow the command's predicates whenever a
// state those read signals a change. The editor's table names each entry once.

#include "commands/CommandTable.h"
#include "document/MapDocument.h"
#include "machinery/CommandRegistry.h"
#include "prompts/ScriptedPrompts.h"
#include "tools/ToolBox.h"

#include "kvo/Errors.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using kvo::ui::Command;
using kvo::ui::CommandArgument;
using kvo::ui::EntryPlace;
using Kind = kvo::ui::ShownPrompt::Kind;

// A state the predicates read, with its signal.
class Flag : public QObject {
    Q_OBJECT
public:
    bool on = false;
    void set(bool value) {
        on = value;
        emit changed();
    }
signals:
    void changed();
};

class CommandsTest : public testing::Test {
protected:
    CommandsTest() {
        commands.add({.objectName = "abrir", .caption = "Abrir", .command = Command::OpenMap});
        commands.add(
            {.objectName = "ordmru", .caption = "Ordena MRU", .command = Command::PushRecentFile});
        commands.add({.objectName = "Zoom25",
                      .caption = "25 %",
                      .command = Command::Zoom,
                      .argument = kvo::ui::ZoomStep::Quarter,
                      .place = EntryPlace::EditMenu,
                      .group = "zoom"});
        commands.add({.objectName = "Zoom50",
                      .caption = "50 %",
                      .command = Command::Zoom,
                      .argument = kvo::ui::ZoomStep::Half,
                      .place = EntryPlace::EditMenu,
                      .group = "zoom"});
        commands.add({.objectName = "Aumentarzoom1",
                      .caption = "Aumentar zoom",
                      .command = Command::Zoom,
                      .argument = 1,
                      .place = EntryPlace::EditMenu,
                      .keys = "Ctrl++; Ctrl+="});
        commands.add({.objectName = "Cancelar1",
                      .caption = "Cancelar",
                      .command = Command::CancelTool,
                      .place = EntryPlace::KeysOnly,
                      .keys = "Esc"});
        owner.addActions(commands.makeActions(kvo::ui::CommandOwner::MainWindow, owner));
    }
    QAction& action(const char* name) { return *owner.findChild<QAction*>(name); }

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
        commands.define(Command::OpenMap, [&] {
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
    commands.define(Command::PushRecentFile, {.run = [&](const CommandArgument& path) {
                        steps << QString::fromStdString(std::get<std::string>(path));
                        throw kvo::InOutError("File access denied", 13);
                    }});
    commands.define(Command::OpenMap, [&] {
        steps << "outer";
        commands.run(Command::PushRecentFile, std::string("/m/a.txt"));
        steps << "outer after inner";
    });
    action("abrir").trigger();
    EXPECT_EQ(steps, QStringList({"outer", "/m/a.txt"}));
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"File access denied."});
    commands.run(Command::OpenMap); // the guard is ready again
    EXPECT_EQ(prompts.texts(Kind::Error).size(), 2);
}

TEST_F(CommandsTest, EachEntryRunsItsCommandWithItsArgument) {
    std::vector<CommandArgument> ran;
    commands.define(Command::Zoom,
                    {.run = [&](const CommandArgument& argument) { ran.push_back(argument); }});
    action("Zoom50").trigger();
    action("Aumentarzoom1").trigger();
    commands.run(Command::Zoom, kvo::ui::ZoomStep::Quarter);
    EXPECT_EQ(ran, (std::vector<CommandArgument>{kvo::ui::ZoomStep::Half, 1,
                                                 kvo::ui::ZoomStep::Quarter}));
    EXPECT_EQ(commands.action(Command::Zoom, 1), &action("Aumentarzoom1"));
    EXPECT_EQ(commands.action(Command::Zoom, -1), nullptr);
    commands.run(Command::RedrawMap); // no entry and no definition: nothing happens
    EXPECT_TRUE(prompts.shown().empty());
}

// A designed command's button never shows; an entry of keys only shows in no menu but takes
// its keys.
TEST_F(CommandsTest, HiddenButtonsNeverShowAndKeysOnlyEntriesTakeTheirKeys) {
    EXPECT_FALSE(action("abrir").isVisible());
    EXPECT_TRUE(action("Cancelar1").isVisible());
    EXPECT_EQ(action("Cancelar1").shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(action("Aumentarzoom1").shortcuts(), QKeySequence::listFromString("Ctrl++; Ctrl+="));
    EXPECT_EQ(action("Zoom25").actionGroup(), action("Zoom50").actionGroup());
    EXPECT_NE(action("Zoom25").actionGroup(), nullptr);
    for (QObject* user : action("abrir").associatedObjects())
        EXPECT_EQ(user, &owner);
}

TEST_F(CommandsTest, StatesFollowThePredicatesWheneverTheirStateSignals) {
    Flag flag;
    commands.define(
        Command::Zoom,
        {.run = [](const CommandArgument&) {},
         .enabled =
             [&](const CommandArgument& argument) {
                 return !std::holds_alternative<int>(argument) || flag.on;
             },
         .checked = [&](const CommandArgument& argument) -> std::optional<bool> {
             if (!std::holds_alternative<kvo::ui::ZoomStep>(argument)) return std::nullopt;
             return (std::get<kvo::ui::ZoomStep>(argument) == kvo::ui::ZoomStep::Half) == flag.on;
         },
         .caption = [&](const QString& caption,
                        const CommandArgument&) { return flag.on ? caption + " (on)" : caption; }});
    commands.refreshWhen(&flag, &Flag::changed, {Command::Zoom});
    EXPECT_FALSE(action("Aumentarzoom1").isEnabled());
    EXPECT_FALSE(action("Aumentarzoom1").isCheckable());
    EXPECT_TRUE(action("Zoom25").isChecked());
    EXPECT_FALSE(action("Zoom50").isChecked());
    flag.set(true);
    EXPECT_TRUE(action("Aumentarzoom1").isEnabled());
    EXPECT_FALSE(action("Zoom25").isChecked());
    EXPECT_TRUE(action("Zoom50").isChecked());
    EXPECT_EQ(action("Zoom25").text(), "25 % (on)");
    flag.on = false; // unsignalled: nothing follows until a signal or a refresh
    EXPECT_TRUE(action("Aumentarzoom1").isEnabled());
    commands.refresh();
    EXPECT_FALSE(action("Aumentarzoom1").isEnabled());
}

// A command that starts what guards itself runs outside the guard: its error is not caught
// there.
TEST_F(CommandsTest, AnUnguardedCommandRunsOutsideTheGuard) {
    commands.define(Command::CancelTool,
                    {.run = [](const CommandArgument&) { throw std::runtime_error("through"); },
                     .guarded = false});
    EXPECT_THROW(commands.run(Command::CancelTool), std::runtime_error);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CommandsTest, AGuardedSignalHandlerEndsInTheErrorBox) {
    QAction trigger;
    kvo::ui::connectGuarded(guard, &trigger, &QAction::triggered, &owner,
                            [&] { throw kvo::InOutError("Disk full", 28); });
    trigger.trigger();
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"Disk full."});
}

// Every command has an entry, and every entry an object name of its own.
TEST(CommandTable, EveryCommandHasAnEntryAndEveryEntryANameOfItsOwn) {
    kvo::ui::ScriptedPrompts prompts;
    kvo::ui::CommandGuard guard{prompts};
    kvo::ui::CommandRegistry commands{guard};
    kvo::ui::MapDocument document;
    kvo::ui::ToolBox tools(document);
    kvo::ui::addBuiltInTools(tools);
    kvo::ui::addCommandEntries(commands, tools);
    std::set<QString> names;
    std::set<Command> reached;
    for (const auto& slot : commands.entries()) {
        EXPECT_TRUE(names.insert(slot.entry.objectName).second)
            << slot.entry.objectName.toStdString();
        reached.insert(slot.entry.command);
    }
    EXPECT_EQ(int(reached.size()), kvo::ui::kCommandCount);
}

} // namespace

#include "CommandsTest.moc"
