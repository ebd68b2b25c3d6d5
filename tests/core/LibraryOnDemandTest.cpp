// A library loaded when first needed: its functions work as linked ones do, and one that is not
// there ends the program saying which, as the dynamic loader would have at start-up.
#include "kvo/LibraryOnDemand.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

TEST(LibraryOnDemand, GivesTheFunctionOfTheLibrary) {
    kvo::LibraryOnDemand c("libc.so.6");
    const auto length = KVO_ON_DEMAND(c, strlen);
    EXPECT_EQ(length("joiner"), 6u);
}

TEST(LibraryOnDemandDeathTest, EndsTheProgramNamingWhatIsMissing) {
    EXPECT_DEATH(
        {
            kvo::LibraryOnDemand missing("libkvo-no-such-library.so.1");
            KVO_ON_DEMAND(missing, strlen)("x");
        },
        "error while loading libkvo-no-such-library.so.1");
    EXPECT_DEATH(
        {
            kvo::LibraryOnDemand c("libc.so.6");
            c.function<void()>("kvo_no_such_function")();
        },
        "error while loading libc.so.6 \\(kvo_no_such_function\\)");
}

} // namespace
