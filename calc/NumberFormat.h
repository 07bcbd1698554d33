#pragma once
#include <string>
#include <string_view>

// Every computed number reaches the screen through FormatSignificant: rounds half up to
// `digits` significant digits (counting from the first non-zero digit), then writes the
// general decimal form. `pad` appends zeros until the text holds `digits` digit
// characters (leading zeros count, so 0.05 with 3 digits stays "0.05"); `compact` switches
// to "0.00E+00" from 1,000,000, "#,##0" from 1000 and "0.00E-00" at 0.001 and below.
// Non-finite values give "INF", "-INF" or "NAN", texts that ParseNumber refuses.
std::string FormatSignificant(double value, int digits, bool compact = false, bool pad = false);

// The general decimal form: the shortest text of at most 15 significant digits, plain
// between 0.00001 and 10^15, otherwise mantissa "E" exponent ("1.5E-6", "2E15"); a
// leading "-" for negative values. The evaluator prints its results this way.
std::string GeneralNumberText(double value);

// Reads a decimal number with "." as the decimal mark (optional sign, digits, fraction,
// exponent), surrounding blanks allowed. Refuses anything else, including "inf" and "nan",
// so a text this program printed for a non-finite value never reads back as a number.
bool ParseNumber(std::string_view text, double& value);

// Reads a decimal integer (optional sign, surrounding blanks allowed) that fits in an int.
bool ParseInteger(std::string_view text, int& value);
