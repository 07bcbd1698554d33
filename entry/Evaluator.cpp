#include "entry/Evaluator.h"

#include "calc/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

constexpr int kTokenEnd = 0;
constexpr int kTokenIdentifier = 256;
constexpr int kTokenNumber = 257;

constexpr double kPi = 3.141592653589793;

// Raised anywhere inside one evaluation and turned into the empty result by Evaluate.
struct EvaluationFailure {};

struct TFunction {
    std::string_view name;
    double (*apply)(double);
};

// Trigonometry works in degrees, as typed in the entry fields.
constexpr TFunction kFunctions[] = {
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sqr", [](double x) { return x * x; }},
    {"ln", [](double x) { return std::log(x); }},
    {"log10", [](double x) { return std::log10(x); }},
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return std::sin(x * kPi / 180); }},
    {"cos", [](double x) { return std::cos(x * kPi / 180); }},
    {"tan", [](double x) { return std::tan(x * kPi / 180); }},
    {"atan", [](double x) { return std::atan(x) * 180 / kPi; }},
    {"asin", [](double x) { return std::asin(x) * 180 / kPi; }},
    {"acos", [](double x) { return std::acos(x) * 180 / kPi; }},
    {"fabs", [](double x) { return std::fabs(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::floor(x + 0.5); }},  // half up, so round(-2.5) is -2
    {"rad", [](double x) { return x * kPi / 180; }},
    {"deg", [](double x) { return x * 180 / kPi; }},
};

const TFunction* FindFunction(std::string_view name)
{
    for (const TFunction& function : kFunctions)
        if (function.name == name) return &function;
    return nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes from 0x80 up are parts of UTF-8 characters; they all count as letters so that
// names may be written in any script.
bool IsLetter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The first `count` characters (UTF-8 code points) of the text.
std::string_view CharacterPrefix(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count) return text.substr(0, i);
    }
    return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The value of a literal that from_chars finds out of range: infinity when it is too
// large, zero when too small. Its scale is the power of ten of its first non-zero digit.
double OutOfRangeValue(std::string_view literal)
{
    const std::size_t e = literal.find_first_of("eE");
    const std::string_view mantissa = literal.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    long long scale = first < point ? static_cast<long long>(point - first)
                                    : -static_cast<long long>(first - point - 1);
    if (e != std::string_view::npos) {
        long long exponent = 0;
        std::string_view digits = literal.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);  // saturates
        scale += negative ? -exponent : exponent;
    }
    return scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

std::string TExpressionEvaluator::Evaluate(const std::string& text)
{
    try {
        const std::size_t length = std::min(text.find('\0'), text.size());
        if (length == 0 || length > kMaxTextLength) return {};
        std::string work = text.substr(0, length);
        if (work.front() == '.') work.insert(0, 1, '0');
        // A number may be typed with a leading point after a blank, an operator or a parenthesis.
        static constexpr std::string_view kLeadingPoints[][2] = {
            {" .", " 0."}, {"+.", "+0."}, {"-.", "-0."}, {"*.", "*0."},
            {"/.", "/0."}, {"^.", "^0."}, {"(.", "(0."}, {").", ")0."},
        };
        for (const auto& [from, to] : kLeadingPoints) ReplaceAll(work, from, to);

        m_text = std::move(work);
        m_position = 0;
        m_depth = 0;
        NextToken();
        const double value = Expression();  // whatever follows is ignored
        if (!std::isfinite(value)) return {};
        // Near the largest double the 15-digit text rounds up past it and would read back as
        // infinity: that result is refused like any other overflow.
        std::string result = GeneralNumberText(value);
        double readBack = 0;
        if (!ParseNumber(result, readBack) || !std::isfinite(readBack)) return {};
        return result;
    } catch (...) {
        return {};
    }
}

void TExpressionEvaluator::NextToken()
{
    const std::size_t size = m_text.size();
    while (m_position < size && IsSpace(m_text[m_position])) ++m_position;
    if (m_position >= size) {
        m_token = kTokenEnd;
        return;
    }

    const std::size_t start = m_position;
    const char c = m_text[start];
    if (IsDigit(c)) {
        // digits, optionally "." digits, optionally e/E, a sign and digits; "1e" is 1 then "e"
        std::size_t p = start;
        while (p < size && IsDigit(m_text[p])) ++p;
        if (p + 1 < size && m_text[p] == '.' && IsDigit(m_text[p + 1])) {
            p += 2;
            while (p < size && IsDigit(m_text[p])) ++p;
        }
        if (p < size && (m_text[p] == 'e' || m_text[p] == 'E')) {
            std::size_t q = p + 1;
            if (q < size && (m_text[q] == '+' || m_text[q] == '-')) ++q;
            if (q < size && IsDigit(m_text[q])) {
                p = q;
                while (p < size && IsDigit(m_text[p])) ++p;
            }
        }
        const std::string_view literal(m_text.data() + start, p - start);
        const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), m_number);
        if (result.ec == std::errc::result_out_of_range) m_number = OutOfRangeValue(literal);
        else if (result.ec != std::errc()) throw EvaluationFailure{};
        m_position = p;
        m_token = kTokenNumber;
    } else if (IsLetter(c)) {
        std::size_t p = start;
        while (p < size && (IsLetter(m_text[p]) || IsDigit(m_text[p]))) ++p;
        m_identifier = CharacterPrefix(std::string_view(m_text.data() + start, p - start), kMaxIdentifierLength);
        m_position = p;
        m_token = kTokenIdentifier;
    } else {
        ++m_position;
        m_token = static_cast<unsigned char>(c);
    }
}

// Runs a rule one nesting level deeper; too deep a text fails instead of exhausting the stack.
double TExpressionEvaluator::Nested(double (TExpressionEvaluator::*rule)())
{
    if (++m_depth > kMaxDepth) throw EvaluationFailure{};
    const double value = (this->*rule)();
    --m_depth;
    return value;
}

double TExpressionEvaluator::Expression()
{
    double value = Term();
    while (m_token == '+' || m_token == '-') {
        const bool add = m_token == '+';
        NextToken();
        const double right = Term();
        value = add ? value + right : value - right;
    }
    return value;
}

double TExpressionEvaluator::Term()
{
    double value = Unary();
    while (m_token == '*' || m_token == '/') {
        const bool multiply = m_token == '*';
        NextToken();
        const double right = Unary();
        if (multiply) value *= right;
        else if (right != 0) value /= right;  // a zero divisor is skipped: 8/0 stays 8
    }
    return value;
}

double TExpressionEvaluator::Unary()
{
    if (m_token != '-') return Power();
    NextToken();
    return -Nested(&TExpressionEvaluator::Unary);
}

double TExpressionEvaluator::Power()
{
    const double base = Primary();
    if (m_token != '^') return base;
    // The exponent starts with a primary, not a unary: in "2^-1" the "-" is left to the sum.
    NextToken();
    return std::pow(base, Nested(&TExpressionEvaluator::Power));
}

double TExpressionEvaluator::Primary()
{
    if (m_token == kTokenNumber) {
        const double value = m_number;
        NextToken();
        return value;
    }
    if (m_token == '(') {
        NextToken();
        const double value = Nested(&TExpressionEvaluator::Expression);
        NextToken();  // taken as ")" whatever it is
        return value;
    }
    if (m_token != kTokenIdentifier) return 0;  // not consumed

    if (const TFunction* function = FindFunction(m_identifier)) {
        NextToken();  // taken as "(" whatever it is
        NextToken();
        const double argument = Nested(&TExpressionEvaluator::Expression);
        NextToken();  // taken as ")" whatever it is
        return function->apply(argument);
    }
    if (m_identifier == "pi") {
        NextToken();
        return kPi;
    }
    return Variable();
}

double TExpressionEvaluator::Variable()
{
    const std::string_view name = CharacterPrefix(m_identifier, kVariableNameLength);
    const auto found = std::find_if(m_variables.begin(), m_variables.end(),
                                    [&](const TVariable& variable) { return variable.name == name; });
    std::size_t index = static_cast<std::size_t>(found - m_variables.begin());
    if (found == m_variables.end()) {
        if (m_variables.size() >= kMaxVariables) throw EvaluationFailure{};  // the table is full
        m_variables.push_back({std::string(name), 0});
    }

    NextToken();
    if (m_token != '=') return m_variables[index].value;
    NextToken();
    const double value = Nested(&TExpressionEvaluator::Expression);
    m_variables[index].value = value;
    return value;
}
