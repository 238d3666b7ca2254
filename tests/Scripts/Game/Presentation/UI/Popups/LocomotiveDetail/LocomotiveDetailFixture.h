/*
 * Builds the world a locomotive detail test runs in and gives the test handles to drive and read
 * it. SetUp installs the global hooks and popup settings, Begin loads the model data and points
 * the presentation services at the models and recorders, and Open then puts a popup on the shared
 * PopupManager. The free functions assemble single screens by hand from named child objects, while
 * AddPopupTemplate registers the whole popup template. Recorders turn outgoing calls into plain
 * lists that a test compares. Globals and services hold raw pointers to fixture members, so
 * TearDown unhooks the globals before those members go.
 */
#pragma once
// The locomotive detail screens over the real rolling-stock, passenger-train and offer models: a
// stand-in era model whose visited years a test sets, the popup library with the game's popups,
// the popup's shipped template, and recorders for the depot navigation, other popups, floating texts and sounds.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailPopupBehaviour.h"

namespace LocomotiveDetailTesting {

namespace Ids = Game::Model::Identifiers;
using namespace Game::Presentation::UI::Popups;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;
using Strings = std::vector<std::string>;
using Json = nlohmann::json;

// The era as the screens read it: era_1 current, years visited unless a test says otherwise.
class EraStandIn final : public Game::Model::ModelBase<Game::Model::Testing::StandInSessionData>,
                         public Game::Model::Era::IEraModel {
public:
    QUARROWE_TYPE_NAME(EraStandIn, "Tests.LocomotiveDetailEraStandIn");
    static constexpr Game::Model::ModelAttribute Model{"test_detail_era"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<Game::Model::Era::IEraModel>;

    // Years listed here read as not visited, and every other year reads as visited. With {"1930"}
    // in the set, VisitedEraYear("1930") is false and any other year is true. The set is looked up
    // on each call, so a test can change it between two openings.
    std::set<std::string> unvisitedYears;

    // The era answers have to agree with each other: era_1 is the single era, so there is no
    // previous or next one and its order index is 0.
    std::vector<Ids::EraId> GetCurrentAndPreviousEras() const override { return {Ids::EraId("era_1")}; }
    Ids::EraId GetCurrentEra() const override { return Ids::EraId("era_1"); }
    Ids::EraYearId GetCurrentEraYear() const override { return Ids::EraYearId("1930"); }
    bool IsEraUnlocked(const Ids::EraId&) const override { return true; }
    std::optional<Ids::EraId> GetPreviousEra(const Ids::EraId&) const override { return std::nullopt; }
    std::pair<std::int32_t, std::int32_t> GetMapPointProgressInEra(const Ids::EraId&) const override { return {0, 0}; }
    bool HasCollectedAllMapPoints(const Ids::EraId&) const override { return false; }
    std::int32_t GetEraIdOrderIndex(const Ids::EraId&) const override { return 0; }
    bool VisitedEraYear(const Ids::EraYearId& year) const override { return unvisitedYears.count(year.Id()) == 0; }
    std::optional<Ids::EraId> GetNextEra(const Ids::EraId&) const override { return std::nullopt; }
    std::optional<std::string> GetNextEraName(const Ids::EraId&) const override { return std::nullopt; }
    std::string GetEraMapAsset(const Ids::EraId&) const override { return {}; }
    std::string GetCurrentEraMapAsset() const override { return {}; }
};

inline const Game::Model::ModelRegistry& DetailModels() {
    namespace M = Game::Model;
    static const M::ModelRegistry registry = M::ModelRegistry::Of<
        M::WagonDepot::WagonDepotModel, M::TrainRoute::TrainRouteModel, M::TrainCargo::TrainCargoModel,
        M::SupplyDepot::SupplyDepotModel, M::Region::RegionModel, M::PassengerTrain::PassengerTrainModel,
        M::PassengerStation::PassengerStationModel, M::MegaJob::WagonMegaJobModel, M::MegaJob::LocomotiveMegaJobModel,
        M::Locomotive::LocomotiveModel, M::Location::LocationModel, M::Job::JobModel, M::Gifts::GiftsModel,
        M::CrateAd::CrateAdModel, M::CrateAd::CrateModel, M::Game::GameModel, M::Ad::AdSettingModel,
        M::RegularContentOffer::RegularContentOfferModel, M::Testing::EconomyStandIn,
        M::Testing::PassengerEconomyStandIn, EraStandIn>();
    return registry;
}

// Every depot navigation and station return.
struct RecordingNavigator final : Game::Presentation::Managers::IScreenNavigatorManager {
    // Parameters of each depot navigation, oldest first, moved in whole so that a test can inspect
    // the entries and the index.
    std::vector<Game::Presentation::Popups::LocomotiveDetailPopupParameters> depot;
    int station = 0;
    // The completion callback is dropped here and in NavigateToDepot, so whatever a caller puts in
    // it does not run under this recorder. A test sees that navigation was requested, not that it
    // finished.
    void NavigateToStation(std::function<void()>) override { ++station; }
    void NavigateToDepot(Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters, std::function<void()>,
                         std::function<void()>, bool) override {
        depot.push_back(std::move(parameters));
    }
    void NavigateToCurrentEraMap() override {}
    void NavigateToRegion(const Game::Model::Identifiers::RegionId&, bool, bool, std::optional<int>) override {}
};

// Keeps each floating text as one string, the text followed by its duration in whole seconds. The
// cast truncates, so "[GUI188]" shown for 2.0 seconds becomes "[GUI188] 2", and 2.9 seconds would
// give the same string.
struct FloatingTexts final : Quarrowe::Common::Popups::IFloatingNotificationText {
    Strings shown;
    void ShowText(std::string_view text, float duration) override {
        shown.push_back(std::string(text) + " " + std::to_string(static_cast<int>(duration)));
    }
    void ShowTextHere(std::string_view text, float duration) override { ShowText(text, duration); }
};

// "[key]" for every key, for the models that translate through the global localization.
class BracketLanguage final : public Quarrowe::Common::Localization::ILocalization {
public:
    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override { return System::Task<>::CompletedTask(); }
    // Hands out a reference to the member below, so the list stays valid as long as this object
    // does.
    const std::vector<std::string>& AvailableLocales() const override { return locales; }
    std::optional<std::string> SelectedLocale() const override { return "en"; }
    bool SetSelectedLocale(const std::string&) override { return true; }
    void RegisterLanguageChangedEvent(const LanguageChanged&) override {}
    void UnregisterLanguageChangedEvent(const LanguageChanged&) override {}
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::nullopt; }
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
    // Format values are ignored here and in SmartTranslate, so a text with arguments still reads
    // as the bare key: "GUI188" gives "[GUI188]" whatever values come with it.
    std::string Translate(std::string_view key, const System::FormatValues*) const override { return Translate(key); }
    std::string SmartTranslate(std::string_view key, const System::FormatValues*) const override {
        return Translate(key);
    }
    void OverrideKey(const std::string&, const std::string&) override {}
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return false; }
    void SetShowTranslationCodes(bool) override {}
    void Dispose() override {}

    std::vector<std::string> locales{"en"};
};

// The new object is parented through the root's transform. The other builders all create their
// objects through this one, so a whole screen hangs below the root passed in.
inline Engine::SceneObject* Child(Engine::SceneObject& root, const std::string& name) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
}
inline Engine::TextComponent* Text(Engine::SceneObject& root, const std::string& name) {
    return Child(root, name)->AddComponent<Engine::TextComponent>();
}
// Each state gets a name and empty rect and module lists, so selecting one moves nothing and the
// visible result is the current state's name, which State() reads. The names are added in the
// order given.
inline UXLibUIStateManager* States(Engine::SceneObject& root, const std::string& name, const Strings& names) {
    auto* manager = Child(root, name)->AddComponent<UXLibUIStateManager>();
    for (const auto& state : names) {
        manager->States.push_back(std::make_shared<UXLibUIState>(
            state, std::vector<Engine::Ref<Engine::UIRect>>{},
            std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}
// Text, image and layout.
inline UXLibBasicComponent* Basic(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject* object = Child(root, name);
    auto* component = object->AddComponent<UXLibBasicComponent>();
    component->Text = Text(*object, name + "Text");
    component->Image = Child(*object, name + "Image")->AddComponent<Engine::Image>();
    component->Layout = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    return component;
}
// The engine button and the kit button share one object, and kit->Button links them. That link has
// to be set, because tests click through it rather than on the kit component.
inline UXLibButton* Kit(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject* object = Child(root, name);
    auto* engine = object->AddComponent<Engine::Button>();
    auto* kit = object->AddComponent<UXLibButton>();
    kit->Button = engine;
    kit->Text = Text(*object, name + "Label");
    return kit;
}
// The bar is added while its object is inactive, and the object is switched on again only after
// Image and Text are assigned. The component therefore never sits on an active object with its
// references unset. Keep the two SetActive calls around the wiring.
inline Quarrowe::Common::UxLibrary::UXLibProgressBar* Bar(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject* object = Child(root, name);
    Engine::Image* fill = object->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    object->SetActive(false);
    auto* bar = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
    bar->Image = fill;
    bar->Text = Text(*object, name + "Text");
    object->SetActive(true);
    return bar;
}
inline Engine::UIGraph::GraphController* Graph(Engine::SceneObject& root, const std::string& name) {
    auto* graph = Child(root, name)->AddComponent<Engine::UIGraph::GraphController>();
    // The controller gets an empty graph of its own, so code that raises events on it has a graph
    // to address although no node reacts.
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    return graph;
}

// The header's parts go under root, but the history entry template goes under templates, so that
// the pattern row is not a child of the header it serves. The header only stores a pointer to it,
// so the templates object has to live as long as the header.
inline LocomotiveDetailInfoBehaviour* BuildHeader(Engine::SceneObject& root, Engine::SceneObject& templates) {
    Engine::SceneObject* object = Child(root, "Header");
    auto* header = object->AddComponent<LocomotiveDetailInfoBehaviour>();
    header->_nameComponent = Basic(*object, "Name");
    header->_levelComponent = Basic(*object, "Level");
    header->_typeComponent = Basic(*object, "Type");
    header->_historyButton = Child(*object, "History")->AddComponent<Engine::Button>();
    header->_historyEntriesHolder =
        Child(*object, "HistoryEntries")->AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    Engine::SceneObject* entryObject = Child(templates, "HistoryEntry");
    auto* entry = entryObject->AddComponent<LocomotiveDetailHistoryEntry>();
    entry->EntryText = Text(*entryObject, "Title");
    entry->EntryValue = Text(*entryObject, "Value");
    header->_historyEntryTemplate = entry;
    // Two independent state managers: one switches between the detail and its history, the other
    // picks the colours. A test has to read each of them separately.
    header->_stateManager = States(*object, "HeaderStates", {"Default", "History"});
    header->_colorStateManager = States(*object, "HeaderColors", {"Default", "Advanced"});
    return header;
}

// Builds one stat row with everything it can show at once: bar, texts, both action buttons and the
// costs. Which of these applies is expressed through the state managers, not by building different
// rows.
inline LocomotiveDetailStatBehaviour* BuildStatRow(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject* object = Child(root, name);
    auto* row = object->AddComponent<LocomotiveDetailStatBehaviour>();
    row->_statComponent = Basic(*object, "Stat");
    row->_progressBar = Bar(*object, "Bar");
    row->_infoText = Text(*object, "Info");
    row->_notEnoughLevelText = Text(*object, "NotEnoughLevel");
    row->_advancedAvailableText = Text(*object, "AdvancedAvailable");
    row->_upgradeButton = Kit(*object, "Upgrade");
    row->_transformButton = Kit(*object, "Transform");
    Engine::SceneObject* costs = Child(*object, "Costs");
    row->_costItemsLayout = costs->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    // The row starts with one cost item, which is also a child of the cost layout, so the list and
    // the layout agree from the start.
    row->_costItems.emplace_back(Basic(*costs, "Cost"));
    // The first set of states says what can be done with the stat, covering upgrade and transform
    // with and without the means, plus the maximum level. The second set only tells a default stat
    // from an advanced one.
    row->_stateManager =
        States(*object, "RowStates", {"CanUpgrade", "CanNotUpgrade", "MaxLevel", "CanTransform", "CanNotTransform"});
    row->_typeStateManager = States(*object, "RowTypes", {"Default", "Advanced"});
    return row;
}

// All five rows are built up front, capacity as well as power, so the same manager object can be
// handed a locomotive or a passenger train. The rows differ only in their object names.
inline LocomotiveDetailStatsManagerBehaviour* BuildManager(Engine::SceneObject& root) {
    Engine::SceneObject* object = Child(root, "Manager");
    auto* manager = object->AddComponent<LocomotiveDetailStatsManagerBehaviour>();
    manager->_trainNameComponent = Basic(*object, "TrainName");
    manager->_trainLevelComponent = Basic(*object, "TrainLevel");
    manager->_capacityStat = BuildStatRow(*object, "CapacityRow");
    manager->_powerStat = BuildStatRow(*object, "PowerRow");
    manager->_speedStat = BuildStatRow(*object, "SpeedRow");
    manager->_fuelStat = BuildStatRow(*object, "FuelRow");
    manager->_durabilityStat = BuildStatRow(*object, "DurabilityRow");
    manager->_colorStateManager = States(*object, "ManagerColors", {"Default", "Advanced"});
    manager->_statItemsMask = Child(*object, "Mask")->Transform();
    // Set through the animations member rather than on the manager itself. Tests can raise events
    // on this controller in place of running an animation.
    manager->_animations.GraphController = Graph(*object, "ManagerGraph");
    return manager;
}

// The stats manager is taken as built by the caller and only linked, so it has to exist before the
// panel and outlive it. The row template goes under templates, apart from the holder meant for the
// real rows.
inline LocomotiveDetailStatsPanel* BuildPanel(Engine::SceneObject& root, Engine::SceneObject& templates,
                                              LocomotiveDetailStatsManagerBehaviour* manager) {
    Engine::SceneObject* object = Child(root, "StatsPanel");
    auto* panel = object->AddComponent<LocomotiveDetailStatsPanel>();
    panel->_upgradeButton = Kit(*object, "GoToUpgrades");
    panel->_statsHolder = Child(*object, "StatsHolder")->AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    // This layout is on the panel's own object, so it also covers the upgrade button and the stats
    // holder, which are that object's children.
    panel->_contentHolder = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    Engine::SceneObject* rowObject = Child(templates, "SimpleStat");
    auto* row = rowObject->AddComponent<LocomotiveDetailSimpleStatBehaviour>();
    row->_statImage = Child(*rowObject, "Icon")->AddComponent<Engine::Image>();
    row->_statComponent = Basic(*rowObject, "Label");
    row->_valueText = Text(*rowObject, "Value");
    row->_maxText = Text(*rowObject, "Max");
    row->_stateManager = States(*rowObject, "SimpleStates",
                                {"Default", "CanUpgrade", "CanTransform", "CanNotTransform", "MaxLevel"});
    row->_colorStateManager = States(*rowObject, "SimpleColors", {"Default", "CanTransformAdvanced", "Advanced"});
    panel->_statTemplate = row;
    panel->_statsManager = manager;
    return panel;
}

// A bar, a timer, a repair button and two states, all below one object. The text and the state are
// set separately, so a test of maintenance should check both.
inline LocomotiveDetailDurabilityPanel* BuildDurability(Engine::SceneObject& root) {
    Engine::SceneObject* object = Child(root, "Durability");
    auto* panel = object->AddComponent<LocomotiveDetailDurabilityPanel>();
    panel->_progressBar = Bar(*object, "DurabilityBar");
    panel->_maintenanceTimerText = Text(*object, "Timer");
    panel->_repairButton = Kit(*object, "Repair");
    panel->_stateManager = States(*object, "DurabilityStates", {"Default", "InMaintenance"});
    return panel;
}

// Call order for a test: SetUp runs first, then AddPopupTemplate if the whole popup is needed,
// then Begin, then Open. Begin must come before Open, because it injects the PopupManager and
// creates the PopupsParent that carries the settings.
class LocomotiveDetailTest : public Game::Model::Testing::SecondHalfTest {
protected:
    // Both the popup settings and AddPopupTemplate use this folder, so a change here moves the
    // place where the template is registered and the place where popups are looked up together.
    static constexpr const char* Folder = "LocomotiveDetailTests/Popups";

    const Game::Model::ModelRegistry& Models() const override { return DetailModels(); }

    void SetUp() override {
        SecondHalfTest::SetUp();
        // The manager is a process-wide singleton, so it is reset here as well as in TearDown. A
        // popup left by an earlier test would otherwise still be on it when this one peeks.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        Quarrowe::Common::Popups::FloatingNotificationTextProvider::Register(&texts);
        Quarrowe::Common::Localization::LocalizationProvider::SetActiveInstance(&language);
        // The context comes from the app, so the base SetUp has to run first. The pointer is not
        // owned here.
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        // The presentation context carries a localization besides the global one set above. Both
        // answer in brackets, so expected texts look the same whichever of the two produced them.
        presentation->SetLocalization(std::make_shared<GamePopupsTesting::BracketLocalization>());
        presentation->SetAssets(assets);
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("LocomotiveDetailTests/Settings");
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
    }
    void TearDown() override {
        // The texts and language objects were registered by address, so both registrations are
        // undone here, before the fixture's members are destroyed.
        Quarrowe::Common::Popups::FloatingNotificationTextProvider::Unregister(&texts);
        Quarrowe::Common::Localization::LocalizationProvider::ResetForTests();
        // The manager was given pool.get(), a raw pointer, so it is reset before the pool is
        // released. With the two swapped, the manager would for a while hold a pointer to a
        // destroyed pool.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        pool.reset();
        SecondHalfTest::TearDown();
    }

    // The road's blocks with the given ones, then the services and the popup library.
    void Begin(const std::map<std::string, std::string>& given = {}) {
        LoadAll(given);
        auto& services = presentation->Services();
        // The services take plain pointers to the context, the models and this fixture's
        // recorders. They own none of these, so they must not be used after the test has ended.
        services.EventAggregator = context->EventAggregator();
        services.Scheduler = app->Scheduler();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        // Reads the clock at each call instead of copying it once, so the popup sees the time move
        // when a test advances it.
        services.ServerTime = [this] { return now; };
        services.WarehouseModel = &Economy();
        services.LocomotiveModel = &Locomotives();
        services.PassengerTrainModel = &PassengerTrains();
        services.EraModel = &Eras();
        // Popups that the screens open through the services land in this recorder, not in the real
        // PopupManager. The detail popup therefore stays on top while a test checks which other
        // popup was requested.
        services.NewPopups = &otherPopups;
        services.ScreenNavigatorManager = &navigator;
        // Stores the sound's name, so a test can compare with text such as "ui_pay_moneys".
        services.GamePopups.PlayUISound = [this](Game::Model::ValueObjects::UISoundEffects sound) {
            sounds.push_back(System::ToString(sound));
        };
        Quarrowe::Common::Popups::PopupManager::Instance().Inject(context->EventAggregator(), pool.get(),
                                                                  Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The parent is kept inactive until the component has its settings, and only then switched
        // on. Activating it first would put a PopupsParent without settings on an active object.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
        // Drops whatever was sent while loading, so CommandNames() starts empty and lists only
        // what the test itself causes.
        network.sent.clear();
    }

    // A locomotive of the road's definition with the given level and stat levels (power value
    // base + (level - 1) x growth); the other three stats share one level.
    static Json LocomotiveJson(const std::string& reference, int level, int powerLevel, int durability = 10,
                               int otherLevel = 1) {
        // Durability at the top level is the current amount, while the one under Stats is the
        // capacity. At otherLevel 1 the capacity is 10, so the default is full and a value of 6
        // leaves 4 to regenerate. With powerLevel 3 and otherLevel 2 the stats are power 6,
        // durability 15, speed 50 and fuel efficiency 3. The overall level is not derived from the
        // stat levels.
        return Json{{"DefinitionId", "loco_steam_1"},
                    {"Reference", reference},
                    {"Level", level},
                    {"Durability", durability},
                    {"Stats",
                     {{"Power", {{"Power", 4 + (powerLevel - 1)}, {"Level", powerLevel}}},
                      {"Durability", {{"Durability", 10 + 5 * (otherLevel - 1)}, {"Level", otherLevel}}},
                      {"Speed", {{"Speed", 40 + 10 * (otherLevel - 1)}, {"Level", otherLevel}}},
                      {"FuelEfficiency", {{"FuelEfficiency", 2 + (otherLevel - 1)}, {"Level", otherLevel}}}}},
                    {"DurabilityRegeneratedAt", Iso(Start())},
                    {"Wagons", Json::array()},
                    {"WagonCapacity", 0},
                    {"ReassembleAvailable", false},
                    {"WagonsCount", 0},
                    {"EraDefinitionId", "era_1"},
                    {"WasSpedUp", false},
                    {"StatDefinitionId", "stat_era_1_1"}};
    }
    static std::string LocomotivesBlock(const std::vector<Json>& locomotives) {
        // The result is the text of one data block, to be passed to Begin under its key, as in
        // {"locomotive", LocomotivesBlock(...)}. The unassigned list is always empty, so each
        // locomotive listed should carry its own reference.
        return Json{{"Locomotives", locomotives}, {"UnassignedLocomotives", Json::array()}}.dump();
    }
    static Json PassengerTrainJson(const std::string& reference, int durability = 12) {
        // The stats are fixed at level 1 with a durability capacity of 12, so the default is a
        // full train and any lower argument leaves it worn.
        return Json{{"Reference", reference},
                    {"DefinitionId", "pt_steam_1"},
                    {"Level", 1},
                    {"Stats",
                     {{"PassengerCapacity", {{"Capacity", 50}, {"Level", 1}}},
                      {"Durability", {{"Durability", 12}, {"Level", 1}}},
                      {"Speed", {{"Speed", 30}, {"Level", 1}}},
                      {"FuelEfficiency", {{"FuelEfficiency", 1}, {"Level", 1}}}}},
                    {"PassengersAmount", 0},
                    {"Durability", durability},
                    {"DurabilityRegeneratedAt", Iso(Start())},
                    {"EraDefinitionId", "era_1"},
                    {"WasSpedUp", false},
                    {"StatDefinitionId", "pt_stat_era_1_1"}};
    }
    static std::string PassengerTrainsBlock(const std::vector<Json>& trains) {
        return Json{{"PassengerTrains", trains}, {"UnassignedPassengerTrains", Json::array()}}.dump();
    }

    // The arguments decide what the popup sees. A reference makes the entry an owned locomotive,
    // none makes it an offer, and showcase marks it as display only. The passenger train fields
    // stay unset, which is how the two kinds of entry differ. The same stat definition is used for
    // every locomotive definition.
    Game::Presentation::Popups::LocomotiveDetailData LocomotiveEntry(const std::string& definition,
                                                                   const std::string& reference = {},
                                                                   bool showcase = false) {
        Game::Presentation::Popups::LocomotiveDetailData entry;
        entry.LocomotiveDefinition = context->Definitions()->Find<::Definitions::LocomotiveDefinition>(definition);
        entry.LocomotiveStatDefinition = context->Definitions()->Find<::Definitions::LocomotiveStatDefinition>("stat_era_1_1");
        if (!reference.empty()) entry.LocomotiveReferenceId = Ids::LocomotiveReferenceId(reference);
        entry.IsShowcase = showcase;
        return entry;
    }
    // The passenger train counterpart, which leaves the locomotive fields unset. The definition is
    // fixed, so only the reference and the showcase flag vary.
    Game::Presentation::Popups::LocomotiveDetailData PassengerEntry(const std::string& reference = {},
                                                                  bool showcase = false) {
        Game::Presentation::Popups::LocomotiveDetailData entry;
        entry.PassengerTrainDefinition = context->Definitions()->Find<::Definitions::PassengerTrainDefinition>("pt_steam_1");
        entry.PassengerTrainStatDefinition =
            context->Definitions()->Find<::Definitions::PassengerTrainStatDefinition>("pt_stat_era_1_1");
        if (!reference.empty()) entry.PassengerTrainReferenceId = Ids::PassengerTrainReferenceId(reference);
        entry.IsShowcase = showcase;
        return entry;
    }

    // The shipped template of the popup, under this test's folder.
    void AddPopupTemplate() { Content::Templates::Popups::RegisterBuildingsLocomotiveDetailPopupTemplate(Folder); }

    // Returns null when the top popup is missing or of another type, so tests assert the result
    // before using it. The index is passed on unchecked and counts from 0 in the list.
    LocomotiveDetailPopupBehaviour* Open(std::vector<Game::Presentation::Popups::LocomotiveDetailData> list,
                                         int index = 0, bool cinematic = false) {
        Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
        parameters.CurrentIndex = index;
        parameters.List = std::move(list);
        parameters.TrainCinematicStart = cinematic;
        Quarrowe::Common::Popups::PopupManager::Instance().Open(std::move(parameters));
        auto* popup =
            dynamic_cast<LocomotiveDetailPopupBehaviour*>(Quarrowe::Common::Popups::PopupManager::Instance().Peek());
        // The opening animation ends at once.
        if (popup != nullptr) popup->PopupGraph->Raise(Quarrowe::Common::Popups::PopupAnimations::OnOpened, nullptr);
        return popup;
    }
    // Closes through the manager; the closing animation ends at once.
    static void Close(LocomotiveDetailPopupBehaviour* popup) {
        // The popup must not be null, and it is used once more after the manager's Close to raise
        // the closing event. Treat the pointer as stale afterwards and take a new one from Open.
        Quarrowe::Common::Popups::PopupManager::Instance().Close(popup->PopupId(), popup->InstanceId(), false);
        popup->PopupGraph->Raise(Quarrowe::Common::Popups::PopupAnimations::OnClosed, nullptr);
    }

    // Names of the commands sent since Begin, in sending order and with repeats kept.
    Strings CommandNames() const {
        Strings names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }
    // An unset reference gives "(none)" rather than a crash, so a missing part shows up as a
    // readable mismatch in the failed expectation. TextOf does the same for texts.
    static std::string State(const Engine::Ref<UXLibUIStateManager>& manager) {
        return manager ? manager->CurrentStateName() : std::string("(none)");
    }
    static std::string TextOf(const Engine::Ref<Engine::TextComponent>& text) {
        return text ? text->Text() : std::string("(none)");
    }

    // The result is dereferenced without a check, which relies on Models() returning a registry
    // that includes EraStandIn.
    EraStandIn& Eras() { return *context->Get<EraStandIn>(); }

    Game::Presentation::PresentationContext* presentation = nullptr;
    // Declared here but created in SetUp. The PopupManager borrows it from Begin until it is reset
    // in TearDown.
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager otherPopups;
    RecordingNavigator navigator;
    BracketLanguage language;
    FloatingTexts texts;
    // Created with the fixture and shared with the presentation context, so a test can still read
    // it after the popup has used it.
    std::shared_ptr<GamePopupsTesting::RecordingAssets> assets = std::make_shared<GamePopupsTesting::RecordingAssets>();
    Strings sounds;
};

} // namespace LocomotiveDetailTesting
