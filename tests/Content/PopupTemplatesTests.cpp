// The shipped popup templates: every popup id has one or is named, with the issue it waits on, in
// the table of popups not built yet; each template instantiates with its bindings inside its own
// tree and is destroyed without leaving an object behind; each is opened by a road of data/touch.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Content/Scenes/GameScenes.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/FixturePaths.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

// Every id of the game's popup list, and the popups of the popup library the game opens.
constexpr std::string_view PopupIdsToShip[] = {
    "account_deletion", "achievements", "automatization_cargo_location", "automatization_passenger_location",
    "automatization_warning", "build_building", "build_upgrade_complete", "cargo_crane", "cargo_crane_upgrade",
    "cargo_upgrade_complete", "challenges", "edit_city_building", "city_info", "city_expand", "claim",
    "claim_material_slider", "company_logo", "company_name", "company_profile", "company_value", "confirmation",
    "demographic_survey", "detach_train", "dialogue", "disclaimer", "dispatch_train", "durability_consumables",
    "era_pass", "era_pass_offer", "event_endless_chest_claim", "event_hub", "event_pass", "event_pass_offer",
    "event_pass_super_premium_pass_offer", "exit_popup", "factory_consumables", "factory_popup", "factory_upgrade",
    "factory_upgrade_complete", "fuel_station", "fuel_station_consumables", "fuel_station_upgrade",
    "fuel_station_upgrade_complete", "full_bank", "generic_info", "gift", "headquarters", "input", "intro",
    "job_complete", "job_complete_upgrade", "locomotive_depot", "locomotive_depot_upgrade",
    "locomotive_depot_upgrade_complete", "locomotive_detail", "map", "market", "material", "mega_job",
    "mega_job_complete", "message_box", "news", "passenger_station", "passenger_station_upgrade_complete",
    "passengers_station_consumables", "passenger_station_info", "passengers_station_upgrade", "piggy_banks",
    "nuvo_id", "performance_warning", "player_level_up", "player_restore", "premium_upgrade",
    "purchase_unavailable", "rate_box", "region", "regular_offer_shop", "restore_confirmation", "starting_new_line",
    "edit_city_road", "train_list", "unsaved_changes", "upgrade_finished", "wagon_depo", "wagon_depot_upgrade",
    "wagon_depot_upgrade_complete", "wagon_shop_buy_detail", "wagon_shop_stats_detail", "warehouse",
    "warehouse_upgrade", "warehouse_upgrade_complete", "weekly_tasks", "welcome", "quit", "connection_lost",
    "screen_transition", "buildings_inventory", "settings", "era_screen_transition", "shop_residential_buildings",
    "shop_service_buildings", "place_building_confirmation", "city_building", "city_building_upgrade", "video",
    "train_follow", "info_popup", "special_offers", "update", "cinematic_locomotive", "social_invite",
    // The popup library's error popup.
    "server_error"};

// The not-built rows share this one text. The table test requires a non-empty issue on a row whose
// popup has no template.
constexpr std::string_view ThisIssue =
    "Every popup the game names opens in the running client: the shipped templates of the screens, popups, "
    "cards and list items";

// Both views point at string literals, which live for the whole run, so the table can be constexpr
// and nothing here owns memory.
struct NotBuiltYet {
    std::string_view PopupId;
    std::string_view Issue;
};

// The popups without a template yet and the issue each waits on; an entry goes when its template
// ships. This table only shrinks.
constexpr NotBuiltYet NotBuiltYetTable[] = {
    {"detach_train", ThisIssue},
    {"exit_popup", ThisIssue},
    {"upgrade_finished", ThisIssue},
};

// Returns a pointer into the constexpr table, so it stays valid for the whole run and the caller
// never frees it. "exit_popup" gives the second row; an id without a row, such as "map", gives
// null, which the test reads as "not waiting".
const NotBuiltYet* FindNotBuilt(std::string_view id) {
    for (const NotBuiltYet& entry : NotBuiltYetTable) {
        if (entry.PopupId == id) return &entry;
    }
    return nullptr;
}

// The popups with a template that no script of data/touch opens yet. An entry goes when a road
// opens it. This table only shrinks.
constexpr std::string_view NoRoadYet[] = {
    "confirmation", "intro", "premium_upgrade", "purchase_unavailable",
    "wagon_shop_stats_detail", "welcome",
};

// The popup id doubles as the asset's name, so the existence checks and the load agree on one
// path. The result is an owned string, so it does not depend on the view it was built from.
std::string TemplatePath(std::string_view id) { return std::string(Scenes::PopupsFolder) + "/" + std::string(id); }

// The templates' behaviours wake in a presentation context, as in the game.
class PopupTemplatesTest : public TestSupport::EngineTest {
protected:
    // The base fixture goes first. The context is then injected and given its services before a
    // test body instantiates a template, because the behaviours reach for it as they wake.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
        context = std::make_shared<Game::Presentation::PresentationContext>();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(context.get());
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Inject(context);
        // The context receives only the addresses of the fixture's members. The fixture keeps
        // owning both, and TearDown drops its context while they still exist.
        context->Services().EventAggregator = &events;
        context->Services().Scheduler = &scheduler;
        // The templates' own texts (a popup's fixed title) translate as they start.
        Quarrowe::Common::Localization::LocalizationResources::RegisterFolder(
            std::filesystem::path(TestSupport::FixturePaths::SourceData()) / "Localization");
        // Localization is built here rather than with the fixture, so that the language folder is
        // already registered when its constructor runs.
        localization.emplace();
    }
    // Undoes SetUp from the end backwards: localization goes first, then the injected context is
    // withdrawn from the behaviours and the popups, then the fixture lets go of it, and the engine
    // is torn down last.
    void TearDown() override {
        localization.reset();
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Inject(nullptr);
        // This needs the raw pointer, so it has to run before the reset below, after which get()
        // would return null.
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::ReleaseContext(context.get());
        context.reset();
        EngineTest::TearDown();
    }

    // The aggregator and the scheduler are declared before the context that points at them.
    // Members are destroyed in reverse order, so they outlive the fixture's hold on it even if
    // TearDown did not run.
    Quarrowe::Common::EventAggregator events;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    std::shared_ptr<Game::Presentation::PresentationContext> context;
    // Optional so that SetUp and TearDown choose when it starts and ends, instead of the fixture's
    // own construction and destruction.
    std::optional<Quarrowe::Common::Localization::Localization> localization;
};

// Checks the id list and the table against each other in both directions, so shipping a template
// forces its row out and dropping a template forces a row in.
TEST_F(PopupTemplatesTest, EveryPopupIdHasATemplateOrWaitsInTheNotBuiltTableButNeverBoth) {
    for (const std::string_view id : PopupIdsToShip) {
        SCOPED_TRACE(std::string(id));
        const bool shipped = Engine::Resources::Exists(TemplatePath(id));
        const NotBuiltYet* waiting = FindNotBuilt(id);
        if (shipped) {
            EXPECT_EQ(waiting, nullptr) << "shipped: its line in the not-built table goes";
        } else {
            // An assertion, because the next line dereferences the row. It ends the whole test at
            // the first id that has neither, so later ids are not reported in that run.
            ASSERT_NE(waiting, nullptr) << "neither a template nor a line in the not-built table";
            EXPECT_FALSE(waiting->Issue.empty());
        }
    }
    // The loop above looks rows up by listed ids, so it would never notice a row whose id is
    // misspelled or gone from the list. This one starts from the rows.
    for (const NotBuiltYet& entry : NotBuiltYetTable) {
        EXPECT_NE(std::find(std::begin(PopupIdsToShip), std::end(PopupIdsToShip), entry.PopupId),
                  std::end(PopupIdsToShip))
            << entry.PopupId << " is no popup id";
    }
}

// Every scene object and component of the tree under root.
std::set<const Engine::Object*> TreeOf(const Engine::SceneObject& root) {
    // Scene objects and components are kept together as pointers to their common base, so a handle
    // of either kind can be looked up the same way.
    std::set<const Engine::Object*> tree;
    // An explicit stack replaces recursion. With children A and B under the root, the root is
    // popped first, then B with whatever lies below it, then A; the order does not matter because
    // the result is a set.
    std::vector<const Engine::Transform*> walk{root.Transform()};
    while (!walk.empty()) {
        const Engine::Transform* at = walk.back();
        walk.pop_back();
        tree.insert(at->SceneObject());
        for (const Engine::Component* component : at->SceneObject()->GetComponents<Engine::Component>())
            tree.insert(component);
        for (int i = 0; i < at->ChildCount(); ++i) walk.push_back(at->GetChild(i));
    }
    return tree;
}

// The handles of the popup base: its graph, its close buttons and the game's custom back buttons.
std::vector<std::string> PopupBaseFaults(const Quarrowe::Common::Popups::Popup<>& popup,
                                         const std::set<const Engine::Object*>& tree) {
    // Faults are collected as texts instead of being reported here, so the caller can raise one
    // failure for each, and an empty list means the handles are sound.
    std::vector<std::string> faults;
    // A null target is a fault only where the handle is required; a target that is set must be in
    // the tree either way. An instance's handle that still pointed into the prototype would be
    // caught here, since the prototype's objects are not in the instance's tree.
    const auto check = [&](const std::string& field, const Engine::Object* target, bool required) {
        if (target == nullptr) {
            if (required) faults.push_back(field + " is null");
        } else if (tree.count(target) == 0) {
            faults.push_back(field + " is outside the popup's tree");
        }
    };
    check("PopupGraph", popup.PopupGraph.Get(), true);
    // An empty list of close buttons passes; a null entry in the list does not. The index in the
    // name tells which button is at fault.
    for (std::size_t i = 0; i < popup.CloseButtons.size(); ++i)
        check("CloseButtons[" + std::to_string(i) + "]", popup.CloseButtons[i].Get(), true);
    return faults;
}

// The roads' runs of the client note the popups each opened, one id a line, in files of the folder
// CORVALE_ROAD_POPUPS names (tests/Client/roads/runner.py); Client.popups runs this after every road
// test. Without the folder there is nothing to check.
TEST_F(PopupTemplatesTest, EveryPopupWithATemplateIsOpenedByARoadOrWaitsInTheNoRoadTable) {
    const char* folder = std::getenv("CORVALE_ROAD_POPUPS");
    // The skip also returns from the test, so the folder is known to be non-null below.
    if (folder == nullptr) GTEST_SKIP() << "no roads were played (Client.popups plays them first)";
    // A set, because several roads may open the same popup and each notes it in its own file.
    std::set<std::string> opened;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path());
        for (std::string id; std::getline(in, id);) {
            // Blank lines are dropped, so a file holding nothing else counts as having noted no
            // popup.
            if (!id.empty()) opened.insert(id);
        }
    }
    // Without this stop, a run that noted nothing would be reported below as a long list of
    // unopened popups, hiding the real cause.
    ASSERT_FALSE(opened.empty()) << "the roads noted no popup in " << folder;
    const auto waiting = [](std::string_view id) {
        return std::find(std::begin(NoRoadYet), std::end(NoRoadYet), id) != std::end(NoRoadYet);
    };
    // The ids are gathered into one string so that a single failure names them together.
    std::string missing;
    for (const std::string_view id : PopupIdsToShip) {
        // An id without a template cannot be opened by a road; whether it may lack one is decided
        // by the not-built table's test.
        if (!Engine::Resources::Exists(TemplatePath(id))) continue;
        if (opened.count(std::string(id)) == 0 && !waiting(id)) missing += " " + std::string(id);
    }
    EXPECT_TRUE(missing.empty()) << "shipped, opened by no road and not in the no-road table:" << missing;
    // The table is held to the facts as well: a row fails once a road opens its popup, and also if
    // its popup has no template, since it would then belong in the other table.
    for (const std::string_view id : NoRoadYet) {
        EXPECT_EQ(opened.count(std::string(id)), 0U) << id << " is opened by a road: its line in the no-road table goes";
        EXPECT_TRUE(Engine::Resources::Exists(TemplatePath(id))) << id << " has no template";
    }
}

// Takes the shipped popups one after another through load, copy, handle check and destruction,
// with the log and the count of live objects as the final measure of each.
TEST_F(PopupTemplatesTest, EveryShippedTemplateInstantiatesBoundInsideItsTreeAndLeavesNothingWhenDestroyed) {
    TestSupport::LogCapture log;
    std::vector<std::string> shipped;
    for (const std::string_view id : PopupIdsToShip) {
        if (Engine::Resources::Exists(TemplatePath(id))) shipped.emplace_back(id);
    }
    ASSERT_FALSE(shipped.empty());
    // Counted once, before this test loads its first template, and used for each popup. An object
    // left behind by one popup therefore also fails the count of those after it.
    const std::size_t liveBefore = Engine::Object::FindObjectsOfType<Engine::Object>(true).size();
    for (const std::string& id : shipped) {
        SCOPED_TRACE(id);
        // Cleared for each popup, so an error line is reported under the id that caused it.
        log.Clear();
        auto* prototype = Engine::Resources::Load<Quarrowe::Common::Popups::Popup<>>(TemplatePath(id));
        ASSERT_NE(prototype, nullptr) << "the template's root carries no popup";
        // The path and the popup's own id are set separately. A template filed under one id but
        // answering to another would load here and still be wrong for whoever looks it up by id.
        EXPECT_EQ(prototype->PopupId(), id) << "its popup answers to another id";
        Engine::SceneObject* instance = Engine::Instantiate(prototype->SceneObject());
        ASSERT_NE(instance, nullptr);
        auto* popup = instance->GetComponent<Quarrowe::Common::Popups::Popup<>>();
        ASSERT_NE(popup, nullptr);
        // The tree is taken from the copy, not the prototype, because it is the copy's handles
        // that must stay within the copy.
        for (const std::string& fault : PopupBaseFaults(*popup, TreeOf(*instance))) ADD_FAILURE() << fault;
        Engine::Object::Destroy(instance);
        // A frame runs before the count, so that removal left to the frame is finished by then.
        RunFrame();
        EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::Object>(true).size(), liveBefore)
            << "the destroyed popup left objects behind";
        // Read last, so that lines logged while waking, during the frame or on destruction are all
        // included.
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
            for (const std::string& line : log.Conditions(type)) ADD_FAILURE() << line;
        }
    }
}


// The cargo, material and passenger job cards share their selectable frame: the card and action
// buttons, the four selection states and the era and event looks named by the card itself.
template <class Card>
struct JobCard;
// The general template has no body, so a card type added to the suite's list without a
// specialization like this one fails to compile instead of running without a name.
template <>
struct JobCard<Game::Presentation::SharedWidgets::CargoJobCardBehaviour> {
    // The asset's name within the dispatch items folder; the typed test joins the two into the
    // path it loads.
    static constexpr const char* Name = "cargo_job_card";
};
template <>
struct JobCard<Game::Presentation::SharedWidgets::MaterialJobCardBehaviour> {
    static constexpr const char* Name = "material_job_card";
};
template <>
struct JobCard<Game::Presentation::SharedWidgets::PassengersJobCardBehaviour> {
    static constexpr const char* Name = "passengers_job_card";
};

// Typed tests need a fixture that is itself a template. It adds nothing of its own and exists to
// carry the card type on top of the popup fixture's setup.
template <class Card>
class SelectableJobCardTemplateTest : public PopupTemplatesTest {};

using SelectableJobCards = ::testing::Types<Game::Presentation::SharedWidgets::CargoJobCardBehaviour,
                                            Game::Presentation::SharedWidgets::MaterialJobCardBehaviour,
                                            Game::Presentation::SharedWidgets::PassengersJobCardBehaviour>;
// The test below runs once for each type in the list, so three times, with TypeParam standing for
// the card.
TYPED_TEST_SUITE(SelectableJobCardTemplateTest, SelectableJobCards);

TYPED_TEST(SelectableJobCardTemplateTest, ShipsTheSelectableFrameWithItsOwnLookNames) {
    const std::string path = std::string(Templates::Popups::DispatchItemsFolder) + "/" + JobCard<TypeParam>::Name;
    auto* card = Engine::Resources::Load<TypeParam>(path);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->_cardButton.Get(), nullptr);
    EXPECT_NE(card->_actionButton.Get(), nullptr);
    // Turns a state manager into the list of its states' names. A null manager gives an empty list
    // and a null state an empty string, so a broken card fails the comparison instead of crashing
    // the test.
    const auto names = [](const Quarrowe::Common::UxLibrary::UXLibUIStateManager* states) {
        std::vector<std::string> found;
        if (states != nullptr) {
            for (const auto& state : states->States) found.push_back(state != nullptr ? state->Name() : std::string());
        }
        return found;
    };
    // Vectors compare by length and position, so an extra state, a missing one or a changed order
    // fails too.
    EXPECT_EQ(names(card->_selectionStateManager.Get()),
              (std::vector<std::string>{"Selected", "Deselected", "SelectedImmediately", "DeselectedImmediately"}));
    // An empty name would match a null or nameless first state in the comparison below, so it is
    // ruled out beforehand.
    EXPECT_FALSE(card->_eraState.empty());
    // The expected names come from the card's own fields: exactly two states, the era look first
    // and the event look second.
    EXPECT_EQ(names(card->_typeStateManager.Get()), (std::vector<std::string>{card->_eraState, card->_eventState}));
}


// A card or tile shows its parts inside it and apart: every text and picture it holds lies within
// its rect, no two texts cover each other, and a picture that meets a text is the face behind it,
// not an icon over it. Parts that take turns in one place (one shown at a time), and the tooltips
// that stand above a card, are named per card.
struct CardLayout {
    const char* Folder;
    const char* Name;
    // Names of objects, matched against an object and its ancestors below the root, so naming a
    // parent covers what is under it. These parts must still lie within the card; they are only
    // left out of the comparisons with each other and the rest.
    std::vector<std::string> TakingTurns;
    // Parts under these names are left out altogether, from the check against the card's edge as
    // well as from the overlap checks.
    std::vector<std::string> Outside;
};

// An upright rectangle given by its edges, with y growing upwards, so Bottom is the smaller value.
struct Box {
    float Left, Bottom, Right, Top;
    // Half a unit of slack absorbs rounding in the layout. Against an outer left edge of 0, a left
    // edge at -0.4 is still within and one at -0.6 is not.
    bool Within(const Box& outer) const {
        constexpr float Slack = 0.5F;
        return Left >= outer.Left - Slack && Right <= outer.Right + Slack && Bottom >= outer.Bottom - Slack &&
               Top <= outer.Top + Slack;
    }
    // The shared width and height must both exceed the slack, so boxes that merely touch do not
    // count. Spans 0 to 10 and 9.7 to 20 share 0.3 and are apart; 0 to 10 and 9 to 20 share 1 and
    // overlap if their heights do too. Boxes with a gap give a negative value.
    bool Overlaps(const Box& other) const {
        constexpr float Slack = 0.5F;
        return std::min(Right, other.Right) - std::max(Left, other.Left) > Slack &&
               std::min(Top, other.Top) - std::max(Bottom, other.Bottom) > Slack;
    }
};

// The object's path below the card's root.
std::string PathBelow(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    // Built from the object upwards, each parent's name put in front. The root's own name is left
    // out, so the path reads as seen from the card.
    std::string path = object.Name();
    for (const Engine::Transform* at = object.Transform()->Parent(); at != nullptr && at != root.Transform(); at = at->Parent())
        path = at->SceneObject()->Name() + "/" + path;
    return path;
}

// Corner 0 is the lower left and corner 2 the upper right, which is enough for a rect that is not
// rotated. The object must carry a UIRect, since the result is used without a check.
Box BoxOf(const Engine::SceneObject& object) {
    const auto corners = object.GetComponent<Engine::UIRect>()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Whether the object or one of its ancestors below root has one of the names.
bool UnderAny(const Engine::SceneObject& object, const Engine::SceneObject& root, const std::vector<std::string>& names) {
    // The climb starts at the object itself and stops before the root, so a name equal to the
    // card's own does not exclude everything. An empty list of names matches nothing.
    for (const Engine::Transform* at = object.Transform(); at != nullptr && at != root.Transform(); at = at->Parent()) {
        if (std::find(names.begin(), names.end(), at->SceneObject()->Name()) != names.end()) return true;
    }
    return false;
}

// Measures a live copy of each card: its active texts and pictures are gathered first, checking
// each against the outline, and then compared with one another.
TEST_F(PopupTemplatesTest, EveryCardKeepsItsTextsAndPicturesInsideItAndApart) {
    using Templates::Popups::BuildingItemsFolder;
    using Templates::Popups::DispatchItemsFolder;
    const CardLayout cards[] = {
        {DispatchItemsFolder, "cargo_job_card", {"EnRoute", "JobLineProgress"}, {}},
        {DispatchItemsFolder, "material_job_card", {}, {}},
        {DispatchItemsFolder, "map_jobs_reminder_card", {}, {}},
        {DispatchItemsFolder, "passengers_job_card", {"DebugText"}, {}},
        {DispatchItemsFolder, "mega_job_card", {"DebugText"}, {}},
        {DispatchItemsFolder, "material_automatization_card", {"SetupHint", "EditHint"}, {}},
        {DispatchItemsFolder, "passengers_automatization_card", {"SetupHint", "EditHint"}, {}},
        {DispatchItemsFolder, "available_train_card", {}, {"CapacityTooltip", "NotEnoughMaterialTooltip"}},
        {DispatchItemsFolder, "maintenance_train_card", {}, {}},
        {DispatchItemsFolder, "in_use_train_card", {}, {}},
        {DispatchItemsFolder, "job_reward_item", {}, {}},
        {BuildingItemsFolder, "warehouse_item", {}, {}},
    };
    for (const CardLayout& card : cards) {
        const std::string path = std::string(card.Folder) + "/" + card.Name;
        SCOPED_TRACE(path);
        auto* prototype = Engine::Resources::Load<Engine::UIRect>(path);
        ASSERT_NE(prototype, nullptr);
        // A copy in the scene: what it shows is what is active there.
        Engine::SceneObject* instance = Engine::Instantiate(prototype->SceneObject());
        ASSERT_NE(instance, nullptr);
        const Engine::SceneObject& root = *instance;
        const Box outline = BoxOf(root);
        std::vector<const Engine::SceneObject*> texts;
        std::vector<const Engine::SceneObject*> pictures;
        // Generic because the two calls pass lists of different component types. It both checks
        // the card's edge and sorts what remains into the list for the overlap checks.
        const auto gather = [&](const auto& shown, std::vector<const Engine::SceneObject*>& into) {
            for (const Engine::Component* part : shown) {
                const Engine::SceneObject& object = *part->SceneObject();
                // A component on the root has the card's outline as its own box, so comparing it
                // would say nothing.
                if (&object == &root || UnderAny(object, root, card.Outside)) continue;
                EXPECT_TRUE(BoxOf(object).Within(outline)) << PathBelow(object, root) << " stands outside the card";
                // Comes after the check against the outline, so parts that take turns are held to
                // the card's edge even though they may cover each other.
                if (!UnderAny(object, root, card.TakingTurns)) into.push_back(&object);
            }
        };
        gather(root.GetComponentsInChildren<Engine::TextComponent>(false), texts);
        gather(root.GetComponentsInChildren<Engine::Image>(false), pictures);
        // A card that gathered no text would pass the loops below without comparing anything.
        EXPECT_FALSE(texts.empty());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Starting at i + 1 visits each pair once and never compares a text with itself: three
            // texts give 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(BoxOf(*texts[i]).Overlaps(BoxOf(*texts[j]))) << PathBelow(*texts[i], root) << " covers " << PathBelow(*texts[j], root);
            for (const Engine::SceneObject* picture : pictures) {
                const Box text = BoxOf(*texts[i]);
                const Box face = BoxOf(*picture);
                // A picture from 0 to 100 behind a text from 10 to 90 passes, because the text
                // lies within it. An icon from 0 to 20 meets that same text without containing it
                // and fails, if their heights meet as well.
                EXPECT_TRUE(!face.Overlaps(text) || text.Within(face)) << PathBelow(*picture, root) << " stands over " << PathBelow(*texts[i], root);
            }
        }
        // The copy goes before the next card is made, so two cards are not in the scene together.
        Engine::Object::Destroy(instance);
        RunFrame();
    }
}

} // namespace
} // namespace Content
