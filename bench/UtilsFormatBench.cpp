// Per-frame text of timers and numbers, and definition-column enum reads, against the plain C
// ways of producing the same results.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace BenchEnums {
enum class WagonCategoryEnum : int { None, Cargo, Passenger, Mail, Fuel, Livestock, Tanker, Special };
SYSTEM_ENUM(WagonCategoryEnum, None, Cargo, Passenger, Mail, Fuel, Livestock, Tanker, Special)
} // namespace BenchEnums

namespace {

using BenchEnums::WagonCategoryEnum;

std::array<System::TimeSpan, 8> Spans() {
    return {System::TimeSpan(0, 0, 7),    System::TimeSpan(0, 3, 9),    System::TimeSpan(1, 0, 0),
            System::TimeSpan(2, 5, 3, 9), System::TimeSpan(0, 59, 59),  System::TimeSpan(12, 0, 0, 1),
            System::TimeSpan(0, 0, 0),    System::TimeSpan(0, 23, 1, 0)};
}

void BM_AutoFormat_ReusedBuffer(benchmark::State& state) {
    const auto spans = Spans();
    std::string buffer;
    buffer.reserve(32);
    std::size_t i = 0;
    for (auto _ : state) {
        buffer.clear();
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
        if (s.Days() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%dd %dh", s.Days(), s.Hours());
        } else if (s.Hours() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%dh %dm", s.Hours(), s.Minutes());
        } else if (s.Minutes() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%dm %ds", s.Minutes(), s.Seconds());
        } else if (s.Seconds() >= 1) {
            std::snprintf(buffer, sizeof buffer, "%ds", s.Seconds());
        } else {
            std::snprintf(buffer, sizeof buffer, "0s");
        }
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_AutoFormat_Snprintf);

constexpr std::array<int, 8> kNumbers{7, 1234, -56789, 1234567, 999, 100000, -2147483647, 42424242};

void BM_CV3Format_ReusedBuffer(benchmark::State& state) {
    std::string buffer;
    buffer.reserve(32);
    std::size_t i = 0;
    for (auto _ : state) {
        buffer.clear();
        Utils::NumberExtensions::AppendCV3Format(buffer, kNumbers[i++ & 7]);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_CV3Format_ReusedBuffer);

void BM_CV3Format_Snprintf(benchmark::State& state) {
    char buffer[32];
    std::size_t i = 0;
    for (auto _ : state) {
        const int value = kNumbers[i++ & 7];
        const long long v = value;
        const unsigned long long m = v < 0 ? static_cast<unsigned long long>(-v) : static_cast<unsigned long long>(v);
        const char* sign = v < 0 ? "-" : "";
        if (m >= 1000000000ULL) {
            std::snprintf(buffer, sizeof buffer, "%s%llu %03llu %03llu %03llu", sign, m / 1000000000ULL,
                          m / 1000000 % 1000, m / 1000 % 1000, m % 1000);
        } else if (m >= 1000000ULL) {
            std::snprintf(buffer, sizeof buffer, "%s%llu %03llu %03llu", sign, m / 1000000, m / 1000 % 1000, m % 1000);
        } else if (m >= 1000ULL) {
            std::snprintf(buffer, sizeof buffer, "%s%llu %03llu", sign, m / 1000, m % 1000);
        } else {
            std::snprintf(buffer, sizeof buffer, "%s%llu", sign, m);
        }
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_CV3Format_Snprintf);

constexpr std::array<std::string_view, 8> kNames{"Cargo",     "Passenger", "Mail",    "Fuel",
                                                 "Livestock", "Tanker",    "Special", "Cargo"};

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
    switch (name.empty() ? '\0' : name[0]) {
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
