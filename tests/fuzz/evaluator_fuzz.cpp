// The calculator: every result reads as a finite number, and evaluating the result gives the
// result again. Lines are evaluated in turn by one evaluator, so variables carry over.
#include "FuzzSupport.h"

#include "calc/NumberFormat.h"
#include "entry/Evaluator.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    TExpressionEvaluator evaluator;
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string result = evaluator.Evaluate(input.substr(start, end - start));
        start = end + 1;
        if (result.empty()) continue;
        FUZZ_CHECK(IsValidUtf8(result));
        double value = 0;
        FUZZ_CHECK(ParseNumber(result, value) && std::isfinite(value));
        FUZZ_CHECK(result == GeneralNumberText(value));
        TExpressionEvaluator fresh;
        FUZZ_CHECK(fresh.Evaluate(result) == result);
    }
    return 0;
}
