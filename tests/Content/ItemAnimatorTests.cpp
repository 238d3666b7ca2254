// The item animator: the target each item flies to, the flying bundle's icons and count, the
// material panel's count, and a flight in the booted game from the HUD's own targets.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/ContentRegistry.h"
#include "Content/Templates/ItemAnimator.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/ObjectPool.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDItemAnimationTarget.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"

namespace Content {
namespace {

using ::Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::AnimatedItemView;
using Game::Presentation::Managers::AnimationTarget;
using Game::Presentation::Managers::ItemAnimationEvents;
using Game::Presentation::Managers::ItemAnimatorManager;
using Game::Presentation::Managers::ItemAnimatorManagerBehaviour;
using Game::Presentation::Managers::MaterialAnimatorPanel;
using Game::Presentation::UI::HUD::HUDItemAnimationTarget;

// Notes the item value of each animation event in the order of delivery, in separate lists for
// starts and finishes. The bus handlers get this object's address, so it has to stay in place
// while the application can still dispatch.
struct FlightRecorder {
    void OnStarted(const ItemAnimationEvents::OnStarted& evt) { started.push_back(evt.Data.Item.Value); }
    void OnFinished(const ItemAnimationEvents::OnFinished& evt) { finished.push_back(evt.Data.Item.Value); }
    std::vector<std::string> started;
    std::vector<std::string> finished;
};

// Coal stands for an ordinary material in these tests: not a currency, and in the booted game
// without a HUD counter of its own.
Item Coal(int amount) { return Item(ItemCategoryEnum::material, "coal", amount); }

// The shipped animator behaviour on a real application's presentation context, with targets the
// test places.
class ItemAnimatorTest : public TestSupport::EngineTest {
protected:
    // Builds the scene from the bottom up: templates, application, definitions, event handlers and
    // then the behaviour. The definitions and the recorder have to be in place before the
    // behaviour gets its first frame, and the manager is read only after that frame.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<PresentationContext>();
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        // The services hold a plain pointer while the fixture keeps the ownership, so the
        // definitions have to outlive the application. TearDown keeps that order.
        presentation->Services().Definitions = definitions.get();
        auto* bus = presentation->EventAggregator();
        // The recorder listens on the same bus that the animator publishes to; Advance drains that
        // bus.
        bus->Register<ItemAnimationEvents::OnStarted>(Quarrowe::Common::MakeHandler<&FlightRecorder::OnStarted>(&recorder));
        bus->Register<ItemAnimationEvents::OnFinished>(Quarrowe::Common::MakeHandler<&FlightRecorder::OnFinished>(&recorder));
        behaviour = Templates::AddItemAnimatorManagerBehaviour();
        RunFrame();
        manager = presentation->ItemAnimator();
    }
    // The application goes first, as its services still point to the definitions; those are
    // disposed next and the engine last. After app.reset() the pointers to presentation, behaviour
    // and manager must not be used.
    void TearDown() override {
        if (app) app->Dispose();
        app.reset();
        definitions->Dispose();
        EngineTest::TearDown();
    }

    // Makes a HUD target as a scene would hold it. The object is inactive while the component is
    // added and filled, so activation at the end finds materials, generic flag and priority
    // already set. Without that, the target could come to life with default values.
    HUDItemAnimationTarget* AddTarget(const std::string& name, std::vector<std::string> materials, bool generic,
                                      int priority, Engine::Vector3 position = {}) {
        Engine::UIRect* rect = Engine::UIRect::Create(name);
        rect->SetPosition(position);
        rect->SceneObject()->SetActive(false);
        auto* target = rect->SceneObject()->AddComponent<HUDItemAnimationTarget>();
        target->_materialIds = std::move(materials);
        target->_isGeneric = generic;
        target->_priority = priority;
        rect->SceneObject()->SetActive(true);
        return target;
    }
    // Frames of 50 ms; the bus's queue drains after each, as the application's tick does.
    void Advance(double seconds) {
        // The tolerance absorbs the rounding error of adding 0.05 repeatedly, which could
        // otherwise cost an extra frame. Part frames round up: Advance(0.05) runs one frame,
        // Advance(0.12) runs three and so passes 0.15 seconds.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) {
            RunFrame(0.05);
            // Flight events are queued and reach the recorder only here. A test that runs frames
            // without this call would see its lists stay empty.
            presentation->EventAggregator()->DispatchAsyncEvents();
        }
    }
    // The view that flies now: the last one taken from the pool under the behaviour.
    AnimatedItemView* FlyingView() const {
        // Goes backwards through the children, so of several busy views the one placed last wins.
        // Idle pooled views are also children and are passed over; null means that nothing flies.
        for (int i = behaviour->Transform()->ChildCount() - 1; i >= 0; --i) {
            if (auto* view = behaviour->Transform()->GetChild(i)->SceneObject()->GetComponent<AnimatedItemView>())
                if (view->IsBusy()) return view;
        }
        return nullptr;
    }
    // Counts the icons by their own active flag, so the result doesn't depend on whether a parent
    // is active. Empty image slots are skipped.
    static int ShownIcons(const AnimatedItemView& view) {
        int shown = 0;
        for (const auto& image : view.Images())
            if (image && image->SceneObject()->ActiveSelf()) ++shown;
        return shown;
    }

    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Owned by the application, as opposed to the definitions below, which the fixture owns.
    PresentationContext* presentation = nullptr;
    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    FlightRecorder recorder;
    ItemAnimatorManagerBehaviour* behaviour = nullptr;
    ItemAnimatorManager* manager = nullptr;
};

// The pool is keyed by the instance id of the template object, so the template is fetched to ask
// for its stack. The full prewarm count must lie there unused, which is why no view is busy
// either.
TEST_F(ItemAnimatorTest, TenViewsWithTheirIconsArePooledWhenTheBehaviourWakes) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->ActiveBehaviour(), behaviour);
    auto* view = Engine::Templates::Get<AnimatedItemView>(Templates::AnimatedItemViewKey);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Quarrowe::Common::Utils::ObjectPool::StackCount(view->InstanceId()),
              ItemAnimatorManagerBehaviour::PrewarmInstanceCount);
    EXPECT_EQ(behaviour->BusyViewCount(), 0);
}

// Two targets take coal with priorities 5 and 7, and two generic ones have 1 and 3. With both coal
// targets active, 7 beats 5 and "High" wins; with it inactive "Low" is left; with neither, the
// choice falls to the generic targets, where 3 beats 1. A generic target never beats an active one
// that names the material, whatever the numbers.
TEST_F(ItemAnimatorTest, TheTargetFollowsPriorityActivityAndTheGenericFallback) {
    struct Case {
        const char* name;
        bool highActive;
        bool lowActive;
        const char* expected;
    };
    HUDItemAnimationTarget* low = AddTarget("Low", {"coal"}, false, 5);
    HUDItemAnimationTarget* high = AddTarget("High", {"coal"}, false, 7);
    HUDItemAnimationTarget* genericLow = AddTarget("GenericLow", {}, true, 1);
    HUDItemAnimationTarget* genericHigh = AddTarget("GenericHigh", {}, true, 3);
    // A generic target need not be active to be the fallback.
    genericHigh->_target = Engine::Ref<Engine::Transform>(Engine::UIRect::Create("Hidden"));
    // The inactive object is the landing point only. The component's own object stays active, and
    // its name is what the checks below compare.
    genericHigh->_target->SceneObject()->SetActive(false);
    for (const Case c : {Case{"both active", true, true, "High"}, Case{"high inactive", false, true, "Low"},
                         Case{"none active", false, false, "GenericHigh"}}) {
        SCOPED_TRACE(c.name);
        high->SceneObject()->SetActive(c.highActive);
        low->SceneObject()->SetActive(c.lowActive);
        // An inactive handling target has left the set; the choice skips it either way.
        AnimationTarget* chosen = manager->GetTarget(Coal(1));
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->SceneObject()->Name(), c.expected);
    }
    // No target lists gems, so they take the generic way directly, without a failed match on
    // priority first.
    EXPECT_EQ(manager->GetTarget(Item(ItemCategoryEnum::material, "gem", 1))->SceneObject()->Name(), "GenericHigh");
    (void)genericLow;
}

// With no targets at all the lookup gives null, and a collect without a given target must then
// take no view from the pool. Otherwise a view would be busy with nowhere to land.
TEST_F(ItemAnimatorTest, WithoutAnyTargetTheAnimationIsSkipped) {
    EXPECT_EQ(manager->GetTarget(Coal(3)), nullptr);
    manager->AnimateCollect(Coal(3), Engine::Vector3{}, 0.0F, true, nullptr, 0.0F);
    EXPECT_EQ(behaviour->BusyViewCount(), 0);
}

// One icon is shown per unit up to the 25 that a view holds: 3 gives three icons, 40 gives 25
// while the text still reads "40x". The text needs both the request and an amount above one, so a
// single item shows no count even when asked to.
TEST_F(ItemAnimatorTest, TheAmountDecidesTheIconsAndTheCountText) {
    struct Case {
        int amount;
        bool showCount;
        int icons;
        bool countShown;
    };
    AddTarget("Warehouse", {}, true, 0, {900.0F, 100.0F, 0.0F});
    for (const Case c : {Case{1, true, 1, false}, Case{3, true, 3, true}, Case{3, false, 3, false},
                         Case{40, true, 25, true}}) {
        SCOPED_TRACE(c.amount);
        // No target names this item, so each flight goes to the generic one. The flight time of
        // zero makes the behaviour use its default length, which the wait below relies on.
        manager->AnimateCollect(Item(ItemCategoryEnum::locomotive, "loco", c.amount), {100.0F, 100.0F, 0.0F}, 0.0F,
                                c.showCount, nullptr, 0.0F);
        AnimatedItemView* view = FlyingView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(static_cast<int>(view->Images().size()), 25);
        EXPECT_EQ(ShownIcons(*view), c.icons);
        EXPECT_EQ(view->_amountText->SceneObject()->ActiveSelf(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(view->_amountText->Text(), std::to_string(c.amount) + "x");
        }
        // Lets the flight end before the next case. FlyingView would otherwise have two busy views
        // to choose from.
        Advance(behaviour->DefaultDuration() + 0.1);
        EXPECT_EQ(behaviour->BusyViewCount(), 0);
    }
    // Four cases give four starts and four finishes: events are sent per flight, not per icon.
    EXPECT_EQ(recorder.started.size(), 4U);
    EXPECT_EQ(recorder.finished.size(), 4U);
}

// Follows one flight through time: busy at once, announced after the first drained tick, still
// under way at half its length, then idle on the target's position. The finish event must come
// once and not before the landing.
TEST_F(ItemAnimatorTest, TheViewLandsOnItsTargetAndFinishesOnTheNextTick) {
    AddTarget("Money", {"money"}, false, 1, {300.0F, 1000.0F, 0.0F});
    manager->AnimateCollect(Item(ItemCategoryEnum::material, "money", 50), {100.0F, 100.0F, 0.0F}, 0.0F, true,
                            nullptr, 0.0F);
    AnimatedItemView* view = FlyingView();
    ASSERT_NE(view, nullptr);
    // The view is already taken at this point, but the start event still waits in the bus's queue,
    // as no tick has passed since the call.
    EXPECT_TRUE(recorder.started.empty()) << "announced on the next tick";
    Advance(0.05);
    EXPECT_EQ(recorder.started, std::vector<std::string>{"money"});
    Advance(behaviour->DefaultDuration() / 2);
    EXPECT_TRUE(recorder.finished.empty());
    EXPECT_TRUE(view->IsBusy());
    // Together with the earlier steps this makes one and a half default lengths, well beyond the
    // landing and the tick that delivers the finish event.
    Advance(behaviour->DefaultDuration());
    EXPECT_FALSE(view->IsBusy());
    // A view that has gone back to the pool keeps its last position, so the landing point can
    // still be read after the flight.
    EXPECT_EQ(view->Transform()->Position(), Engine::Vector3(300.0F, 1000.0F, 0.0F));
    EXPECT_EQ(recorder.finished, std::vector<std::string>{"money"});
}

// The target disappears halfway through a flight of 0.4 seconds. The view must still become idle
// and the finish event must still be sent, or the pool would lose a view and listeners would wait
// for an end that never comes.
TEST_F(ItemAnimatorTest, ATargetDestroyedMidFlightStillReturnsTheView) {
    HUDItemAnimationTarget* target = AddTarget("Money", {"money"}, false, 1, {300.0F, 1000.0F, 0.0F});
    manager->AnimateCollect(Item(ItemCategoryEnum::material, "money", 5), {100.0F, 100.0F, 0.0F}, 0.0F, true,
                            target, 0.4F);
    Advance(0.2);
    Engine::Object::Destroy(target->SceneObject());
    // Brings the total to 0.7 seconds, past the 0.4 that the flight was given.
    Advance(0.5);
    EXPECT_EQ(behaviour->BusyViewCount(), 0);
    EXPECT_EQ(recorder.finished, std::vector<std::string>{"money"});
    // Nothing takes money any more and no generic target exists.
    EXPECT_EQ(manager->GetTarget(Item(ItemCategoryEnum::material, "money", 5)), nullptr);
}

TEST_F(ItemAnimatorTest, AmountsBelowOneAndSpendsWithoutAnOwnTargetDoNothing) {
    HUDItemAnimationTarget* generic = AddTarget("Warehouse", {}, true, 0);
    // A valid target is handed in on purpose, so only the amount can be the reason that nothing
    // flies. The spend below does the same with a negative amount.
    manager->AnimateCollect(Coal(0), {}, 0.0F, true, generic, 0.0F);
    manager->AnimateSpend(Coal(-2), generic, 0.0F, true, 0.0F);
    EXPECT_EQ(behaviour->BusyViewCount(), 0);
    // A spend flies from the item's own target (here the generic one) to the given one.
    HUDItemAnimationTarget* destination = AddTarget("Factory", {"nothing"}, false, 0, {50.0F, 60.0F, 0.0F});
    // Moved away from the default position, so the start of the flight can be told from an
    // unplaced view.
    generic->Transform()->SetPosition({700.0F, 80.0F, 0.0F});
    manager->AnimateSpend(Coal(2), destination, 0.0F, false, 0.0F);
    AnimatedItemView* view = FlyingView();
    ASSERT_NE(view, nullptr);
    // Checked before any frame runs: the view is put on its source by the call itself.
    EXPECT_EQ(view->Transform()->Position(), Engine::Vector3(700.0F, 80.0F, 0.0F));
    Advance(behaviour->DefaultDuration() + 0.1);
    EXPECT_EQ(view->Transform()->Position(), Engine::Vector3(50.0F, 60.0F, 0.0F));
}

// The running game: the HUD's counters and warehouse button are the targets, and the warehouse's
// real numbers feed the panel.
class BootedItemAnimatorTest : public Testing::BootedGameTest {
protected:
    // An ASSERT inside BootToGame only leaves that function, so the failure has to be asked for
    // here, and again by each test after Boot. Without the check, a test would go on with a game
    // that isn't there.
    void Boot() {
        BootToGame();
        if (HasFatalFailure()) return;
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
    }
    // Unlike the other fixture's version this doesn't drain the bus, since the running application
    // does so in its own tick.
    void Advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) RunFrame(0.05);
    }
    // Inactive until it shows something, so reached through the behaviour.
    MaterialAnimatorPanel* Panel() {
        ItemAnimatorManagerBehaviour* behaviour = Presentation().ItemAnimator()->ActiveBehaviour();
        return behaviour != nullptr ? behaviour->_targetPanel.Get() : nullptr;
    }
};

// The booted HUD brings exactly three targets. Money and gems have their own buttons; coal and a
// locomotive, which no target names, both end at the warehouse button as the generic fallback.
TEST_F(BootedItemAnimatorTest, TheHudTargetsTakeTheirMaterialsAndTheWarehouseAnythingElse) {
    Boot();
    if (HasFatalFailure()) return;
    ItemAnimatorManager* manager = Presentation().ItemAnimator();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->ActiveBehaviour(), nullptr);
    EXPECT_EQ(manager->AnimationTargets().size(), 3U);
    // Gives "none" in place of a null target, so a missing one fails the comparison with a
    // readable text and doesn't crash.
    const auto nameOf = [&](const Item& item) {
        AnimationTarget* target = manager->GetTarget(item);
        return target != nullptr ? target->SceneObject()->Name() : std::string("none");
    };
    EXPECT_EQ(nameOf(Item(ItemCategoryEnum::material, "money", 1)), "MoneyButton");
    EXPECT_EQ(nameOf(Item(ItemCategoryEnum::material, "gem", 1)), "GemsButton");
    EXPECT_EQ(nameOf(Coal(1)), "WarehouseButton");
    EXPECT_EQ(nameOf(Item(ItemCategoryEnum::locomotive, "loco", 1)), "WarehouseButton");
}

// The animation doesn't add coal to the stock. The panel treats the model's occupancy as the final
// value and starts lower by the collected amount: with 500 in store it would count from 380 to
// 500.
TEST_F(BootedItemAnimatorTest, TheWarehousePanelCountsTheOccupancyUpAndCloses) {
    Boot();
    if (HasFatalFailure()) return;
    ItemAnimatorManager* manager = Presentation().ItemAnimator();
    const auto* warehouse = Presentation().Services().WarehouseModel;
    ASSERT_NE(warehouse, nullptr);
    MaterialAnimatorPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const int occupancy = warehouse->Occupancy();
    const int capacity = warehouse->Capacity();
    // Kept at zero or above: with 80 in store and 120 collected the panel starts at 0, not at -40.
    const int before = std::max(0, occupancy - 120);
    const float length = manager->DefaultDuration();
    manager->AnimateCollect(Coal(120), {960.0F, 540.0F, 0.0F}, 0.25F, true, nullptr, 0.0F);
    EXPECT_TRUE(panel->SceneObject()->ActiveSelf());
    EXPECT_EQ(panel->_occupancyText->Text(), std::to_string(before) + "/" + std::to_string(capacity));
    // It waits the start delay and the flight, then counts for the flight's length.
    Advance(0.25 + length - 0.1);
    EXPECT_EQ(panel->_occupancyText->Text(), std::to_string(before) + "/" + std::to_string(capacity));
    // The two waits add up to the delay, twice the flight's length and 0.05 seconds, so the count
    // has just ended and the closing delay has hardly begun.
    Advance(length + 0.15);
    EXPECT_EQ(panel->_occupancyText->Text(), std::to_string(occupancy) + "/" + std::to_string(capacity));
    EXPECT_TRUE(panel->SceneObject()->ActiveSelf());
    Advance(panel->_closeDelay + 0.1);
    EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
}

// Compares a collect of 30 more than the player owns with one of exactly the stock. In the first
// the start value would be negative, so no panel opens although the view flies; in the second the
// panel starts at stock minus stock, which is 0. The fixture's player needs some money, as a
// collect below one unit does nothing.
TEST_F(BootedItemAnimatorTest, ACurrencyShortOfTheCollectedAmountShowsNoPanelButStillFlies) {
    Boot();
    if (HasFatalFailure()) return;
    ItemAnimatorManager* manager = Presentation().ItemAnimator();
    const auto* warehouse = Presentation().Services().WarehouseModel;
    MaterialAnimatorPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const int stock = warehouse->GetAmount(Game::Model::Warehouse::MaterialIds::Money);
    // Money is a currency: the generic target only counts it when the stock covers the amount.
    AnimationTarget* generic = Find<HUDItemAnimationTarget>();
    // Looks for the generic target by its flag, whatever its place in the list. Passing it
    // explicitly is needed because money would otherwise go to its own button, which has no
    // warehouse count.
    for (auto* target : manager->AnimationTargets())
        if (target->IsGeneric()) generic = target;
    manager->AnimateCollect(Item(ItemCategoryEnum::material, "money", stock + 30), {}, 0.0F, true, generic, 0.0F);
    EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
    EXPECT_EQ(manager->ActiveBehaviour()->BusyViewCount(), 1);
    manager->AnimateCollect(Item(ItemCategoryEnum::material, "money", stock), {}, 0.0F, true, generic, 0.0F);
    EXPECT_TRUE(panel->SceneObject()->ActiveSelf());
    EXPECT_EQ(panel->_occupancyText->Text(), "0");
    Advance(2.0);
    EXPECT_EQ(manager->ActiveBehaviour()->BusyViewCount(), 0);
    EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
}

// The warning uses the same panel as the count, with a text in place of the numbers and the holder
// for the full warehouse switched on. It closes by itself, here within the closing delay plus one
// flight length.
TEST_F(BootedItemAnimatorTest, TheWarehouseFullWarningShowsAtTheWarehouseButton) {
    Boot();
    if (HasFatalFailure()) return;
    MaterialAnimatorPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Presentation().ItemAnimator()->ShowWarehouseFullWarning();
    EXPECT_TRUE(panel->SceneObject()->ActiveSelf());
    EXPECT_EQ(panel->_occupancyText->Text(), "The warehouse is full");
    EXPECT_TRUE(panel->_warehouseFullHolder->ActiveSelf());
    Advance(panel->_closeDelay + Presentation().ItemAnimator()->DefaultDuration() + 0.1);
    EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
}

} // namespace
} // namespace Content
