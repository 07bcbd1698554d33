#include "calc/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

std::string NonFiniteText(double value)
{
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Digits and decimal exponent of a positive finite value, rounded to at most 15
// significant digits with trailing zeros removed: value = 0.d1d2d3... × 10^exponent.
void DecimalDigits(double value, std::string& digits, int& exponent)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);  // d.dddddddddddddde±XX
    digits.clear();
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    exponent = std::atoi(p + 1) + 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string GeneralPositive(double r)
{
    std::string digits;
    int exponent = 0;
    DecimalDigits(r, digits, exponent);
    std::string text;
    if (r >= 0.00001 && r < 1e15) {
        if (exponent <= 0) {
            text = "0." + std::string(static_cast<size_t>(-exponent), '0') + digits;
        } else if (static_cast<size_t>(exponent) >= digits.size()) {
            text = digits + std::string(static_cast<size_t>(exponent) - digits.size(), '0');
        } else {
            text = digits.substr(0, static_cast<size_t>(exponent)) + "." +
                   digits.substr(static_cast<size_t>(exponent));
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

// "0.00E+00" (signed exponent) or "0.00E-00" (sign only when negative), two exponent digits at least.
std::string ExponentPattern(double r, bool alwaysSign)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.2E", r);
    std::string text(buffer);
    const size_t e = text.find('E');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) exp.insert(0, 1, '0');
    std::string sign = exponent < 0 ? "-" : (alwaysSign ? "+" : "");
    return text.substr(0, e) + "E" + sign + exp;
}

// "#,##0": whole number, half away from zero, "," between thousands.
std::string ThousandsPattern(double r)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::floor(r + 0.5));
    std::string plain(buffer);
    std::string text;
    const size_t n = plain.size();
    for (size_t i = 0; i < n; ++i) {
        text += plain[i];
        const size_t rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0) text += ',';
    }
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

std::string GeneralNumberText(double value)
{
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    const std::string text = GeneralPositive(std::fabs(value));
    return value < 0 ? "-" + text : text;
}

std::string FormatSignificant(double value, int digits, bool compact, bool pad)
{
    if (digits < 1) digits = 1;
    if (digits > 15) digits = 15;  // more than a double holds is noise
    if (value == 0) return digits > 1 ? "0." + std::string(static_cast<size_t>(digits - 1), '0') : "0.";
    if (!std::isfinite(value)) return NonFiniteText(value);

    const double a = std::fabs(value);
    const double m = std::pow(10.0, std::floor(std::log10(a)));
    const double o = std::pow(10.0, digits - 1);
    const double t = std::floor((a / m) * o + 0.5) / o;
    const double r = m * t;
    if (!std::isfinite(r)) return NonFiniteText(value);

    std::string text = GeneralPositive(r);
    if (pad) {
        const size_t point = text.find('.');
        const long n = digits + (point != std::string::npos ? 1 : 0) - static_cast<long>(text.size());
        if (n > 0) {
            if (point == std::string::npos) text += '.';
            text.append(static_cast<size_t>(n), '0');
        }
    }
    if (compact) {
        if (r >= 1000000)
            text = ExponentPattern(r, true);
        else if (r >= 1000)
            text = ThousandsPattern(r);
        else if (r <= 0.001)
            text = ExponentPattern(r, false);
    }
    return value < 0 ? "-" + text : text;
}

bool ParseNumber(std::string_view text, double& value)
{
    text = Trim(text);
    if (text.empty()) return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        ++i;
    }
    // Only plain decimal syntax: digits, one point, an exponent with digits.
    size_t mantissaDigits = 0;
    size_t j = i;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++mantissaDigits;
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        size_t expDigits = 0;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k, ++expDigits;
        if (expDigits == 0) return false;
        j = k;
    }
    if (j != text.size()) return false;
    std::string body(text.substr(i));
    if (body[0] == '.') body.insert(0, 1, '0');
    double parsed = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow gives an infinity, underflow a zero, as the arithmetic would.
        parsed = std::strtod(body.c_str(), nullptr);
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseInteger(std::string_view text, int& value)
{
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    int parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}
