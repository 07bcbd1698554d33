#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, StrayBytesBecomeReplacementCharacters)
{
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain, \"quoted\"\r\n", "plain, \"quoted\"\r\n"},
        {"\xC2\xB3 \xE2\x85\x9C \xF0\x9F\x92\xA7", "\xC2\xB3 \xE2\x85\x9C \xF0\x9F\x92\xA7"},  // 2, 3 and 4 bytes
        {"a\xFF" "b", "a" + r + "b"},
        {"\x80\x80", r + r},                                 // continuation bytes alone
        {"\xC3", r},                                         // cut off at the end
        {"\xE6\xB0\"x", r + r + "\"x"},                      // cut off before a quote: the quote stays
        {"\xC0\xAF", r + r},                                 // overlong
        {"\xED\xA0\x80", r + r + r},                         // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                 // above U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
        EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out) << c.in;
        EXPECT_TRUE(IsValidUtf8(c.out));
    }
}

} // namespace
