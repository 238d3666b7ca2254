// Translating a key, switching the language under bound texts, and parsing the line form of a
// language file, each beside the plainest peer that does the same work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Localization/CsvDictionaryLoader.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"

namespace {

using Quarrowe::Common::Localization::CsvDictionaryLoader;
using Quarrowe::Common::Localization::Localization;
using Quarrowe::Common::Localization::LocalizationBehaviour;
using Quarrowe::Common::Localization::LocalizationProvider;
using Quarrowe::Common::Localization::LocalizationResources;

// The shipped "en" and "de" files on a German device, the file-based service active.
class Session {
public:
    Session() {
        Engine::ResetForTests();
        _driver = std::make_unique<Engine::FrameDriver>(std::make_unique<Engine::SimulatedClock>());
        LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
        Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
        _localization = std::make_unique<Localization>(nullptr, true);
    }
    ~Session() {
        _localization.reset();
        LocalizationProvider::ResetForTests();
        _driver.reset();
        Engine::ResetForTests();
    }
    Localization& Service() { return *_localization; }
    void RunFrame() { _driver->RunFrame(1.0 / 60.0); }

private:
    std::unique_ptr<Engine::FrameDriver> _driver;
    std::unique_ptr<Localization> _localization;
};

// Keys of the shipped files whose German text is short enough to live in the string itself
// (the second one is a key longer than that).
constexpr std::string_view Keys[] = {"SYS001", "GUI501"};

void BM_Translate_NoArguments(benchmark::State& state) {
    Session session;
    const std::string_view key = Keys[state.range(0)];
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        std::string text = LocalizationProvider::Translate(key);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Translate_NoArguments)->Arg(0)->Arg(1);

// The peer: one find in a bare map of the same entries, the text read where it lies.
void BM_UnorderedMap_Find(benchmark::State& state) {
    const std::unordered_map<std::string, std::string> map{{"SYS001", "OK"}, {"GUI501", "Fehler {0}"}};
    const std::string key(Keys[state.range(0)]);
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        const auto found = map.find(key);
        benchmark::DoNotOptimize(found->second.data());
    }
}
BENCHMARK(BM_UnorderedMap_Find)->Arg(0)->Arg(1);

// One switch of the language re-translates every bound, enabled text.
void BM_LanguageSwitch_BoundTexts(benchmark::State& state) {
    Session session;
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Label");
        auto* text = object->AddComponent<Engine::TextComponent>();
        LocalizationBehaviour::Handle(text, "SYS008")->AddPrefix("> ");
        objects.push_back(object);
    }
    session.RunFrame();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        session.Service().SetSelectedLocale(english ? "en" : "de");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (Engine::SceneObject* object : objects) Engine::Object::Destroy(object);
    session.RunFrame();
}
BENCHMARK(BM_LanguageSwitch_BoundTexts)->Arg(1000)->Unit(benchmark::kMicrosecond);

std::string LanguageText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "GUI" + std::to_string(10000 + i) + "*#*A translated text of line " + std::to_string(i) + ".\r\n";
    }
    return text;
}

void BM_ParseLanguageFile(benchmark::State& state) {
    const std::string text = LanguageText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto dictionary = CsvDictionaryLoader::Parse(text);
        benchmark::DoNotOptimize(dictionary.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseLanguageFile)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The peer: the same bytes cut into lines, nothing kept but views.
void BM_SplitLines(benchmark::State& state) {
    const std::string text = LanguageText(static_cast<int>(state.range(0)));
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        lines.clear();
        const char* const data = text.data();
        const std::size_t size = text.size();
        std::size_t start = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (c != '\n' && c != '\r') continue;
            lines.emplace_back(data + start, i - start);
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < size) lines.emplace_back(data + start, size - start);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SplitLines)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
