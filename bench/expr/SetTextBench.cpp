#include "expr/TEq.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string repeated(const std::string& piece, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

// SetText of one text, again and again: normalisation, check and, when accepted, preparation.
void setText(benchmark::State& state, const std::string& text) {
    TEq eq = surfaceEquation();
    for (auto _ : state) {
        eq.SetText(text);
        benchmark::DoNotOptimize(eq.Text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The refused text of the robustness cases: 100,000 characters ending with an operator.
void BM_SetText_100k_OpenSum(benchmark::State& state) {
    setText(state, repeated("x+", 100000));
}

// An accepted text of 100,000 characters: every piece is normalised, checked and prepared.
void BM_SetText_100k_Products(benchmark::State& state) {
    setText(state, repeated("x*y+", 99999) + "1");
}

// 100,000 characters of decimal literals: 25,000 entries of the name table.
void BM_SetText_100k_Literals(benchmark::State& state) {
    setText(state, repeated("1.5+", 99999) + "1");
}

// 10,000 nested parentheses, stopped by the sub-expression limit.
void BM_SetText_DeepNesting(benchmark::State& state) {
    setText(state, std::string(10000, '(') + "x" + std::string(10000, ')'));
}

// A typical equation, as typed in the window.
void BM_SetText_Typical(benchmark::State& state) {
    setText(state, "sin(x*3)*cos(y*3)+0.5*e^(-x^2-y^2)");
}

// One evaluation of a typical prepared equation, as at every grid point.
void BM_Evaluate_Typical(benchmark::State& state) {
    TEq eq = surfaceEquation();
    eq.SetText("sin(x*3)*cos(y*3)+0.5*e^(-x^2-y^2)");
    Extended x = 0.1L;
    for (auto _ : state) {
        eq.SetArg(0, x);
        eq.SetArg(1, 0.3L);
        benchmark::DoNotOptimize(eq.Evaluate());
        x += 0.001L;
    }
}

} // namespace

BENCHMARK(BM_SetText_100k_OpenSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetText_100k_Products)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetText_100k_Literals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetText_DeepNesting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetText_Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Evaluate_Typical)->Unit(benchmark::kMicrosecond);
