#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The calculator behind the flow and fixture-unit fields: a recursive-descent
// evaluator of + - * / ^, parentheses, named functions (angles in degrees), pi and
// named variables that keep their values for the life of the evaluator.
//
// It reports no syntax errors: missing parentheses, stray characters and trailing text
// are absorbed, and the value computed so far is given. Quirks users rely on:
// "8/0" gives 8 (a zero divisor is skipped), "2^-1" gives 0 (the exponent is a
// primary, so it is 2^0 - 1), "sqrt 16" gives 0 (the token after a function name is
// taken as "("), function names are case-sensitive ("SQRT(4)" is a variable), and a
// number may start with "." after a space, an operator or a parenthesis (".5*2").
//
// Evaluate gives the empty text on failure. Failures:
//   - an empty text;
//   - a result that is not finite (domain errors such as sqrt(-1), overflow such as 10^400),
//     or whose text reads back as infinity (1.7976931348623157e308 rounds up to 1.8E308);
//   - a text longer than kMaxTextLength bytes;
//   - nesting deeper than kMaxDepth levels, counting every "(", unary "-", "^",
//     function argument and assignment that opens inside another one; this keeps the
//     recursion far from the stack limit whatever is typed;
//   - a new variable name when kMaxVariables names are in use. Known names keep working,
//     and the table is never cleared.
// Variables are told apart by their first kVariableNameLength characters (UTF-8 code
// points); an identifier keeps its first kMaxIdentifierLength characters. Letters are
// ASCII letters, "_" and every byte from 0x80 up, so names in any script work.
// A NUL character ends the text.
class TExpressionEvaluator {
public:
    static constexpr std::size_t kMaxTextLength = 4096;       // bytes
    static constexpr int kMaxDepth = 200;                     // nested levels
    static constexpr std::size_t kMaxVariables = 256;
    static constexpr std::size_t kVariableNameLength = 31;    // characters
    static constexpr std::size_t kMaxIdentifierLength = 255;  // characters

    // The value of the expression at the start of the text in the general decimal form
    // (at most 15 significant digits), or "" on failure. Never throws.
    std::string Evaluate(const std::string& text);

private:
    struct TVariable {
        std::string name;  // first kVariableNameLength characters
        double value = 0;
    };

    void NextToken();
    double Expression();
    double Term();
    double Unary();
    double Power();
    double Primary();
    double Variable();
    double Nested(double (TExpressionEvaluator::*rule)());

    // Per evaluation.
    std::string m_text;
    std::size_t m_position = 0;
    int m_token = 0;             // a character code, kTokenIdentifier, kTokenNumber or 0 at the end
    double m_number = 0;         // value of the last number token
    std::string m_identifier;    // text of the last identifier token
    int m_depth = 0;

    // For the life of the evaluator.
    std::vector<TVariable> m_variables;
};
