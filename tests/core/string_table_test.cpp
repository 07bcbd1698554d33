// Placeholders of the string table's texts, filled the same way in every language.
#include "data/StringTable.h"

#include <gtest/gtest.h>

TEST(WithArguments, FillsEachPlaceholderOnceInTheTextsOrder)
{
    struct TCase {
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    };
    const TCase cases[] = {
        {"%1 line %2: %3", {"a.csv", "3", "bad"}, "a.csv line 3: bad"},
        {"%1 第 %2 行：%3", {"a.csv", "3", "bad"}, "a.csv 第 3 行：bad"},   // the order is the language's
        {"%2 / %1", {"one", "two"}, "two / one"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"},                              // an argument is not read again
        {"%1 of %3", {"a"}, "a of %3"},                                      // no argument: left as it is
        {"100% and %", {"x"}, "100% and %"},
        {"", {"x"}, ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(WithArguments(c.text, c.arguments), c.expected) << c.text;
}
