/*
 * Gives the tests one configurable popup class and a fixture around it, so that a test can
 * describe its popups as data. AddTemplate and AddFader store builders under resource paths, and
 * Start hands events, pool and modules to the manager and wakes the popups parent. Requests then
 * go straight to the stack. Effects come back by two routes: hooks and metadata handlers write to
 * the shared journal at once, while event records reach the fixture's lists on Tick. SetUp clears
 * what outlives a test, and TearDown drops the manager before the pool it uses.
 */
#pragma once
// A small popup world for the library's tests: a test popup class driven by its template's fields,
// a metadata record and handler that write to a journal, templates registered by id, and a
// fixture that injects and initialises a fresh popup manager over them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupMetadataHandler.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace PopupTests {

using namespace Quarrowe::Common::Popups;

// What the hooks, handlers and state callbacks did, in order.
inline std::vector<std::string>& Journal() {
    // A static in an inline function is one object for the whole program, so every test file
    // writes to the same journal. It outlives each test, which is why SetUp clears it.
    static std::vector<std::string> journal;
    return journal;
}

struct TestContext {
    int Value = 0;
};

struct WindowParameters {
    // Ties the type to a popup id. Requests built from an object alone find their popup through
    // it.
    static constexpr std::string_view PopupId = "window";
    int Value = 0;
    std::string Text;
};
inline void to_json(nlohmann::ordered_json& json, const WindowParameters& p) {
    // The list of pairs becomes a JSON object, with its keys in the order written here. A test
    // compares the exact text, so reordering the fields changes its result.
    json = {{"Value", p.Value}, {"Text", p.Text}};
}
inline void from_json(const nlohmann::ordered_json& json, WindowParameters& p) {
    // at() throws for a missing key and get<int>() for a wrong type, so bad input fails here
    // before Text is read.
    p.Value = json.at("Value").get<int>();
    p.Text = json.at("Text").get<std::string>();
}

// One popup class for every test template: the template sets its id, priority, fader and flags.
class TestPopup : public Engine::Cloneable<TestPopup, Popup<WindowParameters, TestContext>> {
public:
    // Matches the id of WindowParameters. AddTemplate overwrites it, while templates registered by
    // hand keep it unless they set their own.
    std::string Id = "window";
    std::uint32_t PriorityValue = PopupPriority::Low;
    // Makes the popup close itself from inside its own OnOpen, while the opening is still under
    // way.
    bool CloseInOnOpen = false;

    std::uint32_t Priority() const override { return PriorityValue; }
    std::string PopupId() const override { return Id; }

    using Popup<WindowParameters, TestContext>::Parameters;

protected:
    void InitCloseButtons() override { Note("InitCloseButtons"); }
    void OnOpen() override {
        // Written before the close, so "OnOpen" stands ahead of anything the close adds to the
        // journal.
        Note("OnOpen");
        if (CloseInOnOpen) CloseSelf();
    }
    void OnClose() override { Note("OnClose"); }
    void OnOpened() override { Note("OnOpened"); }
    void OnClosed() override { Note("OnClosed"); }
    void OnReopened() override { Note("OnReopened"); }
    void OnHidden() override { Note("OnHidden"); }

private:
    // The id and colon in front let JournalOf pick out the lines of one popup, for example
    // "win:OnHidden".
    void Note(const std::string& what) const { Journal().push_back(Id + ":" + what); }
};

// A popup whose parameters class names no popup id.
struct UnnamedParameters {
    int Value = 0;
};
class UnnamedPopup : public Engine::Cloneable<UnnamedPopup, Popup<UnnamedParameters, TestContext>> {
public:
    std::uint32_t Priority() const override { return PopupPriority::Low; }
    // Has an id here but none on its parameters class, which is what the type mapping reads.
    std::string PopupId() const override { return "unnamed"; }

protected:
    void InitCloseButtons() override {}
    void OnOpen() override {}
};

// A popup class without the parameters base.
class BarePopup : public Engine::Cloneable<BarePopup, Popup<TestContext>> {
public:
    std::uint32_t Priority() const override { return 0; }
    std::string PopupId() const override { return "bare"; }
    // Without the parameters base this class supplies opening, updating and closing itself. The
    // bodies do nothing, since it serves to test the mapping and not to be shown.
    bool Open(const PopupParametersPtr&, bool) override { return false; }
    void UpdateParameters(const PopupParametersPtr&) override {}
    void Close(bool) override {}
};

// Parameters without a parameterless constructor.
struct NoDefaultParameters {
    static constexpr std::string_view PopupId = "no_default";
    // Declaring a constructor removes the implicit one without arguments, so an object of this
    // type cannot be made without a value.
    explicit NoDefaultParameters(int value) : Value(value) {}
    int Value;
};
// Part of TestModule, so it is mapped in each test that loads that module.
class NoDefaultPopup : public Engine::Cloneable<NoDefaultPopup, Popup<NoDefaultParameters, TestContext>> {
public:
    std::uint32_t Priority() const override { return PopupPriority::Low; }
    std::string PopupId() const override { return "no_default"; }

protected:
    void InitCloseButtons() override {}
    void OnOpen() override {}
};

struct TraceMetadata : PopupMetadataRecord<TraceMetadata> {
    static constexpr std::string_view Category = "trace";
    std::string Label;
    // Not part of the JSON. It tells the library when to process the record and is lost if just
    // the label is read back.
    MetadataExecution Phases = MetadataExecution::None;
    // Has to be stated, because the constructor below would otherwise remove it. It allows an
    // empty record to be made first and then filled by from_json.
    TraceMetadata() = default;
    TraceMetadata(std::string label, MetadataExecution phases) : Label(std::move(label)), Phases(phases) {}
    MetadataExecution Execution() const override { return Phases; }
};
inline void to_json(nlohmann::ordered_json& json, const TraceMetadata& m) { json = {{"Label", m.Label}}; }
inline void from_json(const nlohmann::ordered_json& json, TraceMetadata& m) {
    m.Label = json.at("Label").get<std::string>();
}

class TraceHandler : public PopupMetadataHandler<TraceMetadata, TestContext> {
public:
    // Written without a popup id in front, so JournalOf with an id prefix leaves it out.
    void OnStackEmptied() override { Journal().push_back("emptied"); }

protected:
    void Process(const TraceMetadata& metadata) override { Journal().push_back("meta:" + metadata.Label); }
};
// A second handler of the same category.
class OtherTraceHandler : public PopupMetadataHandler<TraceMetadata, TestContext> {
protected:
    // The "other:" prefix shows which of the two handlers processed a record, as both serve the
    // category "trace".
    void Process(const TraceMetadata& metadata) override { Journal().push_back("other:" + metadata.Label); }
};

// A record class without a category, and a handler serving it.
struct PlainMetadata : PopupMetadataRecord<PlainMetadata> {
    // Gives a real phase and has working JSON functions, so the missing category is the sole
    // reason for it to be refused.
    MetadataExecution Execution() const override { return MetadataExecution::BeforeOpen; }
};
// object() writes {} where a default JSON value would be null.
inline void to_json(nlohmann::ordered_json& json, const PlainMetadata&) { json = nlohmann::ordered_json::object(); }
inline void from_json(const nlohmann::ordered_json&, PlainMetadata&) {}

// A record class that cannot be written.
struct UnwritableMetadata : PopupMetadataRecord<UnwritableMetadata> {
    // Has a category but no to_json, so it gets as far as being written and fails there.
    static constexpr std::string_view Category = "unwritable";
    MetadataExecution Execution() const override { return MetadataExecution::BeforeOpen; }
};

inline PopupModule TestModule() {
    PopupModule module;
    // Returned by value, so a test can add more types to its own copy without changing what the
    // next test gets.
    module.AddPopup<TestPopup>().AddPopup<NoDefaultPopup>().AddMetadata<TraceMetadata>().AddHandler<TraceHandler>();
    return module;
}

struct TemplateSpec {
    // Has to stay first: tests write AddTemplate({"window"}) and rely on the first field being the
    // id. The other fields are set by name, and C++ requires such initializers to follow the order
    // of declaration.
    std::string Id;
    std::uint32_t Priority = PopupPriority::Low;
    bool Fullscreen = false;
    std::string Fader;
    // Adds a graph, so opening and closing wait for its answers. Without it the popup reaches its
    // final state within the call.
    bool Graph = false;
    bool IgnoreBackButton = false;
    bool CloseInOnOpen = false;
};

class PopupFixture : public TestSupport::EngineTest {
protected:
    static constexpr const char* PopupsFolder = "TestPopups";
    static constexpr const char* FadersFolder = "TestFaders";

    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        // Drops a manager left by an earlier test before the new pool and settings are made.
        PopupManager::ResetInstance();
        // The graph answers the message "Open" with "OnOpened" and "Close" with "OnClosed". A test
        // that clears these answers keeps its popups in Opening or Closing.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({{"Open", "OnOpened"}, {"Close", "OnClosed"}});
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<PopupsSettings>("TestSettings/Popups");
        settings->PopupsFolder = PopupsFolder;
        settings->FadersFolder = FadersFolder;
        // High enough that tests with a few popups push none out. A test about capacity lowers it
        // before Start.
        settings->StackCapacity = 10;
        // The handlers are registered before a manager starts, so the first records of a test are
        // not missed.
        events.Register<PopupEvents::OnPopupStateChanged>(
            Quarrowe::Common::MakeHandler<&PopupFixture::OnStateChanged>(this));
        events.Register<PopupEvents::OnPopupOpening>(Quarrowe::Common::MakeHandler<&PopupFixture::OnOpening>(this));
        events.Register<PopupEvents::OnPopupOpened>(Quarrowe::Common::MakeHandler<&PopupFixture::OnOpened>(this));
        events.Register<PopupEvents::OnPopupClosing>(Quarrowe::Common::MakeHandler<&PopupFixture::OnClosing>(this));
        events.Register<PopupEvents::OnPopupClosed>(Quarrowe::Common::MakeHandler<&PopupFixture::OnClosed>(this));
    }
    void TearDown() override {
        // The manager was given plain pointers to the pool and the events, so it has to go before
        // the pool is freed.
        PopupManager::ResetInstance();
        pool.reset();
        EngineTest::TearDown();
    }

    void AddTemplate(const TemplateSpec& spec) {
        // The builder is stored and runs later, when the template is loaded. By then the caller's
        // spec may be gone, so the lambda captures a copy of it.
        Engine::Resources::RegisterTemplate(
            std::string(PopupsFolder) + "/" + spec.Id, [spec](Engine::SceneObject& root) {
                // The id "window" gives the object name "windowPopup", and an instance of it is
                // then called "windowPopup_1".
                root.SetName(spec.Id + "Popup");
                auto* popup = root.AddComponent<TestPopup>();
                popup->Id = spec.Id;
                popup->PriorityValue = spec.Priority;
                popup->SetFaderCategory(spec.Fader);
                popup->SetFullscreen(spec.Fullscreen);
                popup->IgnoreBackButton = spec.IgnoreBackButton;
                popup->CloseInOnOpen = spec.CloseInOnOpen;
                if (spec.Graph) {
                    auto* graph = root.AddComponent<Engine::UIGraph::GraphController>();
                    // The graph has no content of its own. The default answers set in SetUp do the
                    // work of its animations.
                    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
                    popup->PopupGraph = Engine::Ref<Engine::UIGraph::GraphController>(graph);
                }
            });
    }
    void AddFader(const std::string& category, const std::string& name) {
        // The path uses the name and not the category, so two faders of one category can be
        // registered side by side.
        Engine::Resources::RegisterTemplate(std::string(FadersFolder) + "/" + name,
                                            [category, name](Engine::SceneObject& root) {
                                                root.SetName(name);
                                                root.AddComponent<PopupBackgroundFader>()->SetCategory(category);
                                            });
    }

    // Injects the modules and creates the popups parent, whose creation starts the manager.
    PopupManager& Start(const PopupModules& modules = {TestModule()}) {
        PopupManager& manager = PopupManager::Instance();
        // The manager receives raw pointers to events and pool, and the fixture keeps ownership of
        // both. Inject has to come before the parent is activated, since that starts the manager.
        manager.Inject(&events, pool.get(), modules);
        parentObject = Engine::SceneObject::Create("PopupsParent");
        // Kept inactive while the component is added, so that the settings are in place before
        // activation starts the manager with them.
        parentObject->SetActive(false);
        parentObject->AddComponent<PopupsParent>()->SetSettings(Engine::Ref<PopupsSettings>(settings));
        parentObject->SetActive(true);
        return manager;
    }
    PopupManager& Manager() { return PopupManager::Instance(); }
    // Dereferences without a check, so it is meant for use after Start.
    PopupStack& Stack() { return *Manager().Stack(); }

    // Opens a request for the popup id with parameters value.
    PopupStackEntryPtr OpenRequest(const std::string& id, PopupOptions options = PopupOptions::None, int value = 0) {
        // Asks the stack and not the manager, because the tests need the entry it returns. A
        // queued request gives an entry as well, and a missing template gives null.
        return Stack().Open(PopupParameters::Create(id, WindowParameters{value, {}}, options));
    }
    static TestPopup* PopupOf(const PopupStackEntryPtr& entry) {
        // Null for a null entry, and also for a popup of another class, so a test can pass the
        // result of OpenRequest straight in.
        return entry != nullptr ? dynamic_cast<TestPopup*>(entry->Popup.Get()) : nullptr;
    }
    // The ids on the stack, bottom first.
    std::vector<std::string> StackIds() {
        std::vector<std::string> ids;
        // An entry without a popup shows as "-", so the list keeps its length and the gap is
        // visible in a failed comparison.
        for (const auto& entry : Stack().Entries()) ids.push_back(entry->Popup ? entry->Popup->PopupId() : "-");
        return ids;
    }
    // "id:State" for each stack entry, bottom first.
    std::vector<std::string> StackStates() {
        std::vector<std::string> states;
        for (const auto& entry : Stack().Entries()) {
            // Unlike StackIds this expects a popup in each entry.
            states.push_back(entry->Popup->PopupId() + ":" +
                             std::string(System::Enum::ToString(entry->Popup->State())));
        }
        return states;
    }
    // Delivers the asynchronous records, as the next application tick does.
    void Tick() { events.DispatchAsyncEvents(); }

    void OnStateChanged(const PopupEvents::OnPopupStateChanged& evt) {
        // Gives for example "window#1:Open". It has no "!" at the end, which sets it apart from
        // the records of one kind.
        records.push_back(evt.PopupId + "#" + std::to_string(evt.InstanceId) + ":" +
                          std::string(System::Enum::ToString(evt.State)));
    }

    // The records of one kind ("Opening!", "Opened!", "Closing!", "Closed!").
    void OnOpening(const PopupEvents::OnPopupOpening& evt) { Record(evt.PopupId, evt.InstanceId, "Opening!"); }
    void OnOpened(const PopupEvents::OnPopupOpened& evt) { Record(evt.PopupId, evt.InstanceId, "Opened!"); }
    void OnClosing(const PopupEvents::OnPopupClosing& evt) { Record(evt.PopupId, evt.InstanceId, "Closing!"); }
    void OnClosed(const PopupEvents::OnPopupClosed& evt) { Record(evt.PopupId, evt.InstanceId, "Closed!"); }
    void Record(const std::string& id, std::uint64_t instance, const char* what) {
        kindRecords.push_back(id + "#" + std::to_string(instance) + ":" + what);
        // Goes into both lists: records shows how these lines mix with the state changes, while
        // kindRecords leaves the state changes out.
        records.push_back(kindRecords.back());
    }
    // The journal entries that start with prefix, prefix removed.
    static std::vector<std::string> JournalOf(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : Journal()) {
            // Searching from position 0 backwards tests just the start of the line. The colon in a
            // prefix matters: "win:" does not match a line that begins with "window:".
            if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
        }
        return found;
    }

    Quarrowe::Common::EventAggregator events;
    std::vector<std::string> kindRecords;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    // A plain pointer that tests may change before Start, which wraps it in a Ref for the popups
    // parent.
    PopupsSettings* settings = nullptr;
    Engine::SceneObject* parentObject = nullptr;
    std::vector<std::string> records;
    TestSupport::LogCapture log;
};

} // namespace PopupTests
