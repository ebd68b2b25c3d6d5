// The command guard: a failing command shows the error box, stops where it failed, and the
// editor goes on; a command run by another stops that one too.

#include "Commands.h"
#include "prompts/ScriptedPrompts.h"

#include "kvo/Errors.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Kind = kvo::ui::ShownPrompt::Kind;

class CommandsTest : public testing::Test {
protected:
    kvo::ui::ScriptedPrompts prompts;
    kvo::ui::CommandGuard guard{prompts};
    QWidget owner;
    kvo::ui::CommandSet commands{owner, guard};
    QStringList steps;
};

TEST_F(CommandsTest, ErrorsOfEveryKindEndInTheErrorBoxAndTheEditorGoesOn) {
    const std::vector<std::function<void()>> failures = {
        [] { throw kvo::InOutError("Disk full", 28); },
        [] { throw kvo::ConversionError('a'); },
        [] { throw std::runtime_error("I/O error 5"); },
    };
    for (std::size_t k = 0; k < failures.size(); ++k) {
        const QString name = QString("failing%1").arg(k);
        commands.add(name, name, [&, k] {
            steps << "before";
            failures[k]();
            steps << "after";
        });
        commands.click(name);
    }
    EXPECT_EQ(steps, QStringList({"before", "before", "before"}));
    EXPECT_EQ(prompts.texts(Kind::Error),
              QStringList({"Disk full.", "'a' is not a valid integer value.", "I/O error 5."}));
}

TEST_F(CommandsTest, ACommandRunByAnotherStopsBothAndShowsOneBox) {
    commands.add("inner", "Inner", [&] {
        steps << "inner";
        throw kvo::InOutError("File access denied", 13);
    });
    commands.add("outer", "Outer", [&] {
        steps << "outer";
        commands.click("inner");
        steps << "outer after inner";
    });
    owner.findChild<QAction*>("outer")->trigger();
    EXPECT_EQ(steps, QStringList({"outer", "inner"}));
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"File access denied."});
    commands.click("outer"); // the guard is ready again
    EXPECT_EQ(prompts.texts(Kind::Error).size(), 2);
}

TEST_F(CommandsTest, EachCommandIsOneHiddenActionWithOneBody) {
    int runs = 0;
    QAction* action = commands.add("atualizarmapa", "Atualiza mapa", [&] { ++runs; });
    EXPECT_EQ(action->objectName(), QString("atualizarmapa"));
    EXPECT_FALSE(action->isVisible());
    commands.click("atualizarmapa");
    action->trigger();
    EXPECT_EQ(runs, 2);
    commands.add("abrir", "Abrir");
    commands.click("abrir"); // no body yet: nothing happens
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
