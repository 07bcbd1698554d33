#include "calc/NumberFormat.h"
#include "calc/SizeTable.h"
#include "calc/TextCompare.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

struct TFormatCase {
    double value;
    int digits;
    bool compact;
    bool pad;
    const char* expected;
};

class FormatSignificantTest : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatSignificantTest, GivesTheDisplayText)
{
    const TFormatCase& c = GetParam();
    EXPECT_EQ(FormatSignificant(c.value, c.digits, c.compact, c.pad), c.expected)
        << c.value << " digits " << c.digits << " compact " << c.compact << " pad " << c.pad;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResultsAndEdges, FormatSignificantTest,
    testing::Values(
        // worked results
        TFormatCase{1.2, 3, false, true, "1.20"}, TFormatCase{12, 3, false, true, "12.0"},
        TFormatCase{120, 3, false, true, "120"}, TFormatCase{0.123456, 3, false, true, "0.123"},
        TFormatCase{99.99, 3, true, true, "100"}, TFormatCase{1234.5, 4, true, true, "1,235"},
        TFormatCase{1234567, 3, true, false, "1.23E+06"}, TFormatCase{0.001, 3, true, false, "1.00E-03"},
        TFormatCase{0.0012, 3, true, true, "0.0012"}, TFormatCase{-1.5, 3, true, true, "-1.50"},
        TFormatCase{2.5, 3, false, false, "2.5"},
        // zero ignores the flags
        TFormatCase{0, 3, true, true, "0.00"}, TFormatCase{0, 4, false, false, "0.000"},
        TFormatCase{0, 1, false, false, "0."},
        // rounding across a power of ten keeps the digit count
        TFormatCase{9.9996, 4, false, true, "10.00"}, TFormatCase{9.9996, 4, false, false, "10"},
        // the compact switch points
        TFormatCase{1000, 4, true, true, "1,000"}, TFormatCase{999.94, 4, true, true, "999.9"},
        TFormatCase{1000000, 3, true, true, "1.00E+06"}, TFormatCase{999999, 6, true, false, "999,999"},
        TFormatCase{0.0010001, 3, true, false, "1.00E-03"}, TFormatCase{0.00101, 3, true, true, "0.00101"},
        // padding counts characters, so leading zeros count
        TFormatCase{0.05, 3, false, true, "0.05"}, TFormatCase{5, 3, false, true, "5.00"},
        // half up on the magnitude, sign added afterwards
        TFormatCase{2.25, 2, false, false, "2.3"}, TFormatCase{-2.25, 2, false, false, "-2.3"},
        // general form switches to exponent notation below 0.00001 and from 10^15
        TFormatCase{0.0000123, 3, false, false, "0.0000123"}, TFormatCase{0.00000123, 3, false, false, "1.23E-6"},
        TFormatCase{0.0000123, 3, true, false, "1.23E-05"},
        TFormatCase{2e15, 2, false, false, "2E15"}, TFormatCase{1e22, 3, true, false, "1.00E+22"},
        TFormatCase{1234567.891, 10, false, false, "1234567.891"}));

TEST(FormatSignificantTest, NonFiniteValuesNeverReadBackAsNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double v : {inf, -inf, nan}) {
        const std::string text = FormatSignificant(v, 4, true, true);
        double parsed = 0;
        EXPECT_FALSE(ParseNumber(text, parsed)) << text;
        EXPECT_FALSE(ParseNumber(GeneralNumberText(v), parsed));
    }
}

// A value at an end of the double range and its expected text.
struct TEdgeCase {
    double value;
    int digits;
    bool compact;
    const char* text;
};

// Below about 1e-308 the power of ten underflows; such values are still numbers.
TEST(FormatSignificantTest, SubnormalValuesFormatAsNumbers)
{
    const double smallest = std::numeric_limits<double>::denorm_min();  // 4.94e-324
    const TEdgeCase cases[] = {
        {smallest, 3, false, "4.94E-324"}, {-smallest, 2, false, "-4.9E-324"}, {smallest, 1, false, "5E-324"},
        {smallest, 3, true, "4.94E-324"},  {1e-320, 4, false, "1E-320"}, {1e-320, 6, false, "9.99989E-321"},   {2.5e-310, 2, true, "2.50E-310"},
        {1e-300, 3, false, "1E-300"},
    };
    for (const auto& c : cases) {
        const std::string text = FormatSignificant(c.value, c.digits, c.compact, false);
        EXPECT_EQ(text, c.text) << c.value;
        double parsed = 0;
        EXPECT_TRUE(ParseNumber(text, parsed)) << text;
    }
    // Every digit count gives a number, never "INF" or "NAN".
    for (int digits = 1; digits <= 15; ++digits)
        for (const double v : {smallest, 3 * smallest, std::numeric_limits<double>::min() / 3}) {
            double parsed = 0;
            EXPECT_TRUE(ParseNumber(FormatSignificant(v, digits, false, true), parsed)) << v << " " << digits;
        }
}

// Near the largest double the rounded digits pass it; such values are still numbers.
TEST(FormatSignificantTest, LargestValuesFormatAsNumbers)
{
    const double largest = std::numeric_limits<double>::max();  // 1.7976931348623157E308
    const TEdgeCase cases[] = {
        {largest, 4, false, "1.798E308"}, {-largest, 4, false, "-1.798E308"}, {1.7976e308, 2, false, "1.8E308"},
        {largest, 1, false, "2E308"},     {largest, 3, true, "1.80E+308"},   {largest, 15, false, "1.79769313486232E308"},
        {1.79755e308, 4, false, "1.798E308"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatSignificant(c.value, c.digits, c.compact, false), c.text) << c.value;
    for (int digits = 1; digits <= 15; ++digits)
        for (const bool compact : {false, true}) {
            const std::string text = FormatSignificant(largest, digits, compact, true);
            EXPECT_EQ(text.find("INF"), std::string::npos) << digits << " " << text;
        }
}

TEST(FormatSignificantTest, DigitsAreThoseOfTheRoundedMagnitude)
{
    // r = m × t written in the general form, for many magnitudes and digit counts: the text
    // must not depend on how the digits are produced.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-30, 30);
    for (int i = 0; i < 1000000; ++i) {
        const double a = mantissa(random) * std::pow(10.0, decade(random));
        const int digits = 1 + i % 14;  // 15 digits print the double itself
        const double m = std::pow(10.0, std::floor(std::log10(a)));
        const double o = std::pow(10.0, digits - 1);
        const double r = m * (std::floor((a / m) * o + 0.5) / o);
        ASSERT_EQ(FormatSignificant(a, digits), GeneralNumberText(r)) << a << " with " << digits << " digits";
    }
}

TEST(GeneralNumberTextTest, ShortestTextOfFifteenDigits)
{
    EXPECT_EQ(GeneralNumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(GeneralNumberText(60), "60");
    EXPECT_EQ(GeneralNumberText(-0.5), "-0.5");
    EXPECT_EQ(GeneralNumberText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(GeneralNumberText(123456789012345678.0), "1.23456789012346E17");
    EXPECT_EQ(GeneralNumberText(0.00001), "0.00001");
    EXPECT_EQ(GeneralNumberText(0), "0");
}

TEST(GeneralNumberTextTest, NotationFollowsTheRoundedDigitsAtBothEnds)
{
    // Just below 0.00001 and just below 10^15 the 15-digit text rounds up across the switch:
    // it must print as the number it reads back as, so the text is stable when typed again.
    const double justBelowSmall = std::nextafter(0.00001, 0.0);  // what 1e-6*10 gives
    const double justBelowLarge = std::nextafter(1e15, 0.0);
    EXPECT_EQ(GeneralNumberText(justBelowSmall), "0.00001");
    EXPECT_EQ(GeneralNumberText(1e-6 * 10), "0.00001");
    EXPECT_EQ(GeneralNumberText(justBelowLarge), "1E15");
    EXPECT_EQ(GeneralNumberText(999999999999999.0), "999999999999999");
    EXPECT_EQ(GeneralNumberText(9.99999999999999e-6), "9.99999999999999E-6");
    for (const double v : {justBelowSmall, justBelowLarge}) {
        double back = 0;
        ASSERT_TRUE(ParseNumber(GeneralNumberText(v), back));
        EXPECT_EQ(GeneralNumberText(back), GeneralNumberText(v));
    }
}

TEST(ParseNumberTest, AcceptsDecimalTextOnly)
{
    struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"60", true, 60},     {" 2.5 ", true, 2.5}, {"-1.5e3", true, -1500}, {"+.5", true, 0.5},
        {"5.", true, 5},      {"1e400", true, std::numeric_limits<double>::infinity()},
        {"1.5e400", true, std::numeric_limits<double>::infinity()}, {"-0.01e99999999999999999999", true, -HUGE_VAL},
        {"123.4e-330", true, 0},  {"0.0000001e-320", true, 0},
        {"", false, 0},       {"1,5", false, 0},    {"3x", false, 0},        {"inf", false, 0},
        {"nan", false, 0},    {"0x10", false, 0},   {"1e", false, 0},        {".", false, 0},
        {"- 1", false, 0},
    };
    for (const auto& c : cases) {
        double v = -7;
        EXPECT_EQ(ParseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    int n = 0;
    EXPECT_TRUE(ParseInteger(" 12 ", n));
    EXPECT_EQ(n, 12);
    EXPECT_TRUE(ParseInteger("-3", n));
    EXPECT_EQ(n, -3);
    EXPECT_FALSE(ParseInteger("3x", n));
    EXPECT_FALSE(ParseInteger("2.0", n));
    EXPECT_FALSE(ParseInteger("99999999999", n));
    EXPECT_FALSE(ParseInteger("++1", n));
}

// Qt sets the C library's locale from the user's environment; in German, French, Russian…
// "%.2f" writes "16,10". The tests' environment provides de_DE.UTF-8 (scripts/test_locales.sh).
TEST(NumberTextTest, TheProcessLocaleChangesNoNumber)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the comma-decimal test locale is missing";
    char check[16];
    std::snprintf(check, sizeof check, "%.2f", 16.1);
    EXPECT_STREQ(check, "16,10");  // the locale really is in force

    EXPECT_EQ(FormatFixed2(16.1), "16.10");
    const TSizeRow row = MakeSizeRow("25", "34.0", "3.2");
    EXPECT_EQ(row.inner, "27.60");
    EXPECT_DOUBLE_EQ(row.innerMetres, 0.0276);
    double v = 0;
    EXPECT_TRUE(ParseNumber("1.5e400", v));
    EXPECT_EQ(v, HUGE_VAL);
    EXPECT_TRUE(ParseNumber("2.5e-400", v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(ParseNumber("16,10", v));
    EXPECT_EQ(FormatSignificant(1234.5678, 6), "1234.57");
    EXPECT_EQ(GeneralNumberText(0.125), "0.125");
    std::setlocale(LC_ALL, saved.c_str());
}

// In an 8-bit locale the C library's letter case covers bytes that are parts of UTF-8
// sequences: 0xC3 (the lead byte of "Á") would equal 0xE3 (the lead byte of "あ").
TEST(NumberTextTest, LetterCaseIsAsciiOnlyInEveryLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.ISO-8859-1"), nullptr) << "the 8-bit test locale is missing";
    EXPECT_FALSE(EqualsIgnoringCase("\xC3\x81", "\xE3\x81"));
    EXPECT_TRUE(EqualsIgnoringCase("SgP 1\xC2\xBD", "sgp 1\xC2\xBD"));
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
