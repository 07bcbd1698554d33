#include "entry/Evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

// A typical entry: arithmetic, a function and a variable.
static void BM_EvaluateTypicalEntry(benchmark::State& state)
{
    TExpressionEvaluator evaluator;
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.Evaluate("q=(30*2+.5)/sqrt(16)^2+q*0"));
}
BENCHMARK(BM_EvaluateTypicalEntry);

// Hostile texts must fail fast: 1 MB of "(" and a text of the longest accepted length
// that nests far beyond the limit.
static void BM_EvaluateHostileText(benchmark::State& state)
{
    TExpressionEvaluator evaluator;
    const std::string text(static_cast<std::size_t>(state.range(0)), '(');
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.Evaluate(text));
}
BENCHMARK(BM_EvaluateHostileText)->Arg(1 << 20)->Arg(TExpressionEvaluator::kMaxTextLength);
