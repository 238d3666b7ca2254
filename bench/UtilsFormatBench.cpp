// Per-frame text of timers and numbers, and definition-column enum reads, against the plain C
// ways of producing the same results. The number texts report their heap allocations per call
// ("allocs"): a short result fits the string's own buffer and allocates nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "AllocationCounter.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace BenchEnums {
enum class WagonCategoryEnum : int { None, Cargo, Passenger, Mail, Fuel, Livestock, Tanker, Special };
// Takes the names in the order of the enum above, so a new value goes into both lists, and into
// SwitchOnName if the hand-written peer is to know it.
SYSTEM_ENUM(WagonCategoryEnum, None, Cargo, Passenger, Mail, Fuel, Livestock, Tanker, Special)
} // namespace BenchEnums

namespace {

using BenchEnums::WagonCategoryEnum;

// Three arguments are hours, minutes and seconds; four begin with days. The eight spans reach
// every branch of the snprintf peer, which writes 7s, 3m 9s, 1h 0m, 2d 5h, 59m 59s, 12d 0h, 0s and
// 23h 1m.
std::array<System::TimeSpan, 8> Spans() {
    return {System::TimeSpan(0, 0, 7),    System::TimeSpan(0, 3, 9),    System::TimeSpan(1, 0, 0),
            System::TimeSpan(2, 5, 3, 9), System::TimeSpan(0, 59, 59),  System::TimeSpan(12, 0, 0, 1),
            System::TimeSpan(0, 0, 0),    System::TimeSpan(0, 23, 1, 0)};
}

void BM_AutoFormat_ReusedBuffer(benchmark::State& state) {
    const auto spans = Spans();
    std::string buffer;
    // Room is made once before the timing, and clear() keeps it, so the loop measures the
    // formatting and not the growth of the string.
    buffer.reserve(32);
    std::size_t i = 0;
    for (auto _ : state) {
        buffer.clear();
        // The mask steps through the entries and wraps after the eighth. It works because the
        // array has exactly 8 entries, as do the other tables read this way; another size needs
        // another wrap.
        Utils::TimeSpanUtils::AppendAutoFormattedString(buffer, spans[i++ & 7]);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_AutoFormat_ReusedBuffer);

void BM_AutoFormat_NewString(benchmark::State& state) {
    const auto spans = Spans();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = Utils::TimeSpanUtils::ToAutoFormattedString(spans[i++ & 7]);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_AutoFormat_NewString);

void BM_AutoFormat_Snprintf(benchmark::State& state) {
    const auto spans = Spans();
    char buffer[32];
    std::size_t i = 0;
    for (auto _ : state) {
        const auto s = spans[i++ & 7];
        // The largest unit that is not zero picks the pattern, and the next smaller one follows it
        // even when it is zero. 2 days 5:03:09 gives "2d 5h", and exactly one hour gives "1h 0m".
        if (s.Days() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%dd %dh", s.Days(), s.Hours());
        } else if (s.Hours() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%dh %dm", s.Hours(), s.Minutes());
        } else if (s.Minutes() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%dm %ds", s.Minutes(), s.Seconds());
        } else if (s.Seconds() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%ds", s.Seconds());
        } else {
            // Reached by the zero span, for which no unit is at least 1.
            std::snprintf(buffer, sizeof buffer, "0s");
        }
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_AutoFormat_Snprintf);

// Mixes signs and lengths from one digit to ten, so that results with no group separator and with
// up to three are formatted in turn.
constexpr std::array<int, 8> kNumbers{7, 1234, -56789, 1234567, 999, 100000, -2147483647, 42424242};

void BM_CV3Format_ReusedBuffer(benchmark::State& state) {
    std::string buffer;
    buffer.reserve(32);
    std::size_t i = 0;
    // Created after the reserve above, so that one allocation of the setup comes before the
    // counting starts.
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        buffer.clear();
        Utils::NumberExtensions::AppendCV3Format(buffer, kNumbers[i++ & 7]);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_CV3Format_ReusedBuffer);

// The text as callers take it, a new string per call.
void BM_ToCV3Format_Int(benchmark::State& state) {
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        auto text = Utils::NumberExtensions::ToCV3Format(kNumbers[i++ & 7]);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ToCV3Format_Int);

constexpr std::array<float, 8> kFloats{7.4F, 1234.5F, -56789.2F, 1234567.0F, 999.5F, 100000.0F, -2.5F, 42424242.0F};

void BM_ToCV3Format_Float(benchmark::State& state) {
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        auto text = Utils::NumberExtensions::ToCV3Format(kFloats[i++ & 7]);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ToCV3Format_Float);

// snprintf of the digits, then the groups put in by hand.
void GroupedSnprintf(char (&out)[32], long long value) {
    // An unsigned 64-bit number has at most 20 digits, which fit with the terminator. The longest
    // result in out is 19 digits, 6 spaces, a sign and the terminator, 27 of its 32 characters.
    char digits[24];
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const int count = std::snprintf(digits, sizeof digits, "%llu", magnitude);
    int o = 0;
    if (value < 0) out[o++] = '-';
    for (int d = 0; d < count; ++d) {
        // A space goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is at d = 1 (6 left) and d = 4 (3 left), giving "1 234 567". The test d > 0 keeps
        // 100000, with 6 left at the start, from beginning with a space.
        if (d > 0 && (count - d) % 3 == 0) out[o++] = ' ';
        out[o++] = digits[d];
    }
    out[o] = '\0';
}

void BM_CV3Format_Snprintf(benchmark::State& state) {
    char buffer[32];
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        GroupedSnprintf(buffer, kNumbers[i++ & 7]);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_CV3Format_Snprintf);

void BM_CV3Format_Float_Snprintf(benchmark::State& state) {
    char buffer[32];
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        const float value = kFloats[i++ & 7];
        // Halves away from zero, as the game's format rounds.
        GroupedSnprintf(buffer, std::llround(static_cast<double>(value)));
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_CV3Format_Float_Snprintf);

// The same magnitudes for both overloads, all positive. 2000000000 still fits an int. A float of
// this size holds only multiples of 4, so 42424242 is off by 2 in the second table, too little to
// show in two decimals of millions.
constexpr std::array<int, 8> kHumanizedInts{7, 1234, 56789, 1234567, 999, 100000, 2000000000, 42424242};
constexpr std::array<float, 8> kHumanized{7.0F, 1234.0F, 56789.0F, 1234567.0F, 999.0F, 100000.0F, 2.0e9F, 42424242.0F};

void BM_Humanize_Float(benchmark::State& state) {
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        auto text = Utils::NumberExtensions::Humanize(kHumanized[i++ & 7]);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Humanize_Float);

void BM_Humanize_Int(benchmark::State& state) {
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        auto text = Utils::NumberExtensions::Humanize(kHumanizedInts[i++ & 7], false);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Humanize_Int);

// The peer: the power of 1000 by comparisons, "%.2f" and the suffix, trailing zeros of the
// pattern "0.00" trimmed by hand.
void BM_Humanize_Snprintf(benchmark::State& state) {
    // Nine suffixes, so the last index is 8. The loop below stops there, and a larger value would
    // keep more than three digits before the point.
    static constexpr const char* suffixes[] = {"", "K", "M", "G", "T", "P", "E", "Z", "Y"};
    char buffer[32];
    std::size_t i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        double value = kHumanized[i++ & 7];
        int k = 0;
        // 1234567 is divided twice, to 1.234567 with k = 2, and ends as "1.23M"; 999 is not
        // divided and gets the empty suffix.
        while (value >= 1000.0 && k < 8) {
            value /= 1000.0;
            ++k;
        }
        int n = std::snprintf(buffer, sizeof buffer, "%.2f", value);
        while (n > 0 && buffer[n - 1] == '0') --n;
        // The point stops the trimming of zeros above, so those of the whole part stay: "100.00"
        // shrinks to "100." and here to "100". With decimals left, as in "1.23", nothing is
        // removed.
        if (n > 0 && buffer[n - 1] == '.') --n;
        // Needed even for the empty suffix: its terminator at position n is what cuts off the
        // trimmed characters, without which 7 would still read "7.00".
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%s", suffixes[k]);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_Humanize_Snprintf);

// "Cargo" comes twice to fill the eight entries the mask needs. All are spelled exactly as in the
// enum, so the case-sensitive peer finds each of them too.
constexpr std::array<std::string_view, 8> kNames{"Cargo",     "Passenger", "Mail",    "Fuel",
                                                 "Livestock", "Tanker",    "Special", "Cargo"};

// No name is read ahead of the loop, so the first read of each is timed along with the repeated
// ones.
void BM_EnumCache_Hit(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        WagonCategoryEnum value{};
        benchmark::DoNotOptimize(Quarrowe::Common::Utils::EnumUtils::TryToEnum(kNames[i++ & 7], value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_EnumCache_Hit);

// The hand-written peer: a switch on the first letter, then one comparison (case-sensitive, so
// it does less than the cache, which also takes any letter case, numbers and lists).
bool SwitchOnName(std::string_view name, WagonCategoryEnum& value) {
    // An empty name has no first letter to read, so it is turned into a character that no case has
    // and ends in the default.
    switch (name.empty() ? '\0' : name[0]) {
    // The value is set before the whole name is compared: "Coal" returns false but leaves Cargo
    // behind, so the result counts only when true is returned. One comparison per letter is enough
    // because the eight names all begin differently.
    case 'C': value = WagonCategoryEnum::Cargo; return name == "Cargo";
    case 'P': value = WagonCategoryEnum::Passenger; return name == "Passenger";
    case 'M': value = WagonCategoryEnum::Mail; return name == "Mail";
    case 'F': value = WagonCategoryEnum::Fuel; return name == "Fuel";
    case 'L': value = WagonCategoryEnum::Livestock; return name == "Livestock";
    case 'T': value = WagonCategoryEnum::Tanker; return name == "Tanker";
    case 'S': value = WagonCategoryEnum::Special; return name == "Special";
    case 'N': value = WagonCategoryEnum::None; return name == "None";
    default: return false;
    }
}

// Reads the same names in the same order as the cached and uncached runs, so the three times can
// be set side by side.
void BM_EnumSwitchOnName(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        WagonCategoryEnum value{};
        benchmark::DoNotOptimize(SwitchOnName(kNames[i++ & 7], value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_EnumSwitchOnName);

// The uncached parse the cache saves on every repeated read.
void BM_EnumParse_Uncached(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        WagonCategoryEnum value{};
        benchmark::DoNotOptimize(System::Enum::TryParse(kNames[i++ & 7], value, true));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_EnumParse_Uncached);

} // namespace

BENCHMARK_MAIN();
