// The result labels a sizing writes: a fixed mix of values over every decimal band of
// double_to_label, as the sizing step and the export rows ask for them (k factor, k²S² in
// exponent form, I²t, kA for one second, currents, lengths), in Dutch (decimal comma); beside
// them the whole numbers of the export rows (counts, ratings, row numbers).
#include "services/language.h"
#include "services/number_text.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace velmo;

struct Label {
    double value;
    bool exponent;
    bool rounding;
    int width;
};

constexpr std::array<Label, 16> labels = {{
    {115.0, false, false, 0},      {1.3225e7, true, false, 0}, {0.84, false, false, 0},
    {0.0042, false, false, 0},     {3.6366, false, false, 0},  {54.6, false, true, 0},
    {1234.567, false, false, 8},   {0.0, true, false, 0},      {-12.25, false, false, 0},
    {0.000123, false, false, 6},   {2999.95, true, true, 0},   {19.5, false, false, 5},
    {0.05, false, false, 0},       {1.5, false, false, 0},     {7.4e-5, true, false, 0},
    {250000.0, false, true, 10},
}};

void BM_double_to_label_mixed(benchmark::State &state)
{
    services::taal = 0;
    for (auto _ : state) {
        for (const Label &l : labels) {
            QString text = services::double_to_label(l.value, l.exponent, l.rounding, l.width, 0);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(labels.size()));
}
BENCHMARK(BM_double_to_label_mixed)->Unit(benchmark::kNanosecond);

void BM_int_to_label_mixed(benchmark::State &state)
{
    constexpr std::array<int, 8> numbers = {0, 3, 16, 125, 1999, -40, 100000, 2147483647};
    for (auto _ : state) {
        for (int i = 0; i < int(numbers.size()); ++i) {
            QString text = services::int_to_label(numbers[i], i % 2 == 0 ? 0 : 6, i % 3 == 0 ? 1 : 0);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(numbers.size()));
}
BENCHMARK(BM_int_to_label_mixed)->Unit(benchmark::kNanosecond);

}  // namespace
