// The game's tooltips from their shipped templates: the wagon depot's material button shows the
// material tooltip through the tooltip manager, and each tooltip fills its content for a reuse.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Content/Templates/GameTooltips.h"
#include "Engine/Input/Input.h"
#include "Engine/Instantiate.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/BankInfoTooltipBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDMaterialsManager.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/InfoTooltipType02Behaviour.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/BasicWagonDepotCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"

namespace Content {
namespace {

using Game::Model::Identifiers::WagonCategoryId;
using Game::Presentation::Managers::TooltipLocation;
using Game::Presentation::Managers::TooltipTypeId;
using Game::Presentation::UI::Popups::MaterialButtonBehaviour;
using Game::Presentation::UI::Popups::WagonDepotPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace SW = Game::Presentation::SharedWidgets;

// Shared base for the tooltip tests. Its helpers work on Presentation(), so each test calls
// BootToGame before using them. They cover the repeated steps: opening the depot popup,
// translating a key for an expected text, and asking the tooltip manager for a tooltip of a given
// type.
class GameTooltipsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // Asks for the popup, then runs frames until PopupManager reports it as Open. A timeout is
    // recorded with EXPECT and does not stop the test, so a caller that uses the result must check
    // it for null first.
    WagonDepotPopupBehaviour* OpenDepot(const WagonCategoryId& category) {
        Presentation().Services().AutoPopupManager->OpenWagonDepot(category);
        // The popup is looked up again on every poll, because it may not be registered yet when
        // the wait begins.
        EXPECT_TRUE(DriveUntil([&] {
            const auto* popup = PopupManager::Instance().Get("wagon_depo");
            return popup != nullptr && popup->State() == PopupState::Open;
        }));
        // The cast gives null both when no popup is registered and when the popup is of another
        // type.
        return dynamic_cast<WagonDepotPopupBehaviour*>(PopupManager::Instance().Get("wagon_depo"));
    }
    // Goes through the same presentation context as the widgets, so an expected text can be
    // compared by its key instead of being spelled out.
    std::string Translate(const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }
    // T cannot be deduced from the argument, so callers name the tooltip type. The result is null
    // when the manager is missing. The tooltip comes back without its content, which the tests
    // then fill with Init.
    template <class T>
    T* Show(Engine::UIRect* target) {
        auto* manager = Presentation().GetManager<Game::Presentation::Managers::TooltipManager>();
        return manager != nullptr ? manager->ShowTooltip<T>(target, TooltipTypeId::TypeId01, TooltipLocation::Auto)
                                  : nullptr;
    }
};

TEST_F(GameTooltipsTest, TheDepotsMaterialButtonShowsTheMaterialsNameInItsTooltip) {
    BootToGame();
    // The player has found coal, so the hopper's basic card shows its button.
    Presentation().Services().GameModel->Require<Game::Model::MaterialAvailability::MaterialAvailabilityModel>().AddMaterial(
        Game::Model::Identifiers::MaterialId("coal"));
    auto* depot = OpenDepot(WagonCategoryId("hopper"));
    ASSERT_NE(depot, nullptr);
    Engine::Transform* materials = depot->_basicWagonDepotCard->_materialsParent.Get();
    ASSERT_NE(materials, nullptr);
    MaterialButtonBehaviour* button = nullptr;
    // Stops at the first child that carries a material button and passes over children without
    // one. If none has it, button stays null and the assertion below ends the test before it is
    // used.
    for (int i = 0; i < materials->ChildCount() && button == nullptr; ++i)
        button = materials->GetChild(i)->SceneObject()->GetComponent<MaterialButtonBehaviour>();
    ASSERT_NE(button, nullptr) << "the hopper's coal has its button";
    ASSERT_EQ(button->MaterialId().Id(), "coal");

    button->OnClick();
    auto tooltips = Engine::Object::FindObjectsOfType<SW::MaterialTooltipBehaviour>();
    // Must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(tooltips.size(), 1U);
    SW::MaterialTooltipBehaviour* tooltip = tooltips.front();
    // The visible and execution states are read only after two frames, not straight after the
    // click.
    RunFrames(2);
    EXPECT_TRUE(tooltip->IsVisible());
    EXPECT_TRUE(tooltip->IsExecution);
    EXPECT_EQ(tooltip->MaterialId().Id(), "coal");
    // The literal pins the shown word and the next line pins the key. Comparing with Translate
    // alone would also pass if both sides gave the same wrong text.
    EXPECT_EQ(tooltip->_materialNameText->Text(), "Coal");
    EXPECT_EQ(tooltip->_materialNameText->Text(), Translate("material_coal"));

    // Hidden through its graph, it is reused for the next tap.
    tooltip->DeactivateObject();
    RunFrames(2);
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_FALSE(tooltip->IsExecution);
    button->OnClick();
    RunFrames(2);
    // Still one tooltip in the scene, and the pointer taken at the first tap is visible again.
    // Together these show that the second tap reused the instance instead of making another.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<SW::MaterialTooltipBehaviour>().size(), 1U);
    EXPECT_TRUE(tooltip->IsVisible());
}

TEST_F(GameTooltipsTest, TheTextsTooltipReplacesOnlyTheLabelsItHasTextsFor) {
    BootToGame();
    Engine::UIRect* target = Engine::UIRect::Create("Target");
    auto* tooltip = Show<SW::TextsTooltipBehaviour>(target);
    ASSERT_NE(tooltip, nullptr);
    // The cases below are written for exactly three labels.
    ASSERT_EQ(tooltip->_texts.size(), 3U);
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> shown;
    };
    // The cases share one tooltip and build on each other, so their order matters. After a, b, c a
    // single "x" changes only the first label and leaves x, b, c. Four texts fill three labels and
    // the "4" is dropped. An empty list then leaves 1, 2, 3 standing.
    for (const Case& c : {Case{{"a", "b", "c"}, {"a", "b", "c"}}, Case{{"x"}, {"x", "b", "c"}},
                          Case{{"1", "2", "3", "4"}, {"1", "2", "3"}}, Case{{}, {"1", "2", "3"}}}) {
        // The list sizes 3, 1, 4 and 0 are all different, so the size is enough to tell which case
        // failed.
        SCOPED_TRACE(c.texts.size());
        tooltip->Init(c.texts);
        std::vector<std::string> shown;
        for (const auto& label : tooltip->_texts) shown.push_back(label->Text());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(GameTooltipsTest, AScreenChangeHidesTheInfoTooltipAndItsSubscriptionEndsWithIt) {
    BootToGame();
    Engine::UIRect* target = Engine::UIRect::Create("Target");
    auto* tooltip = Show<SW::InfoTooltipType01Behaviour>(target);
    ASSERT_NE(tooltip, nullptr);
    tooltip->Init(&Presentation(), "Main", "Sub", "icon_coal");
    RunFrames(2);
    ASSERT_TRUE(tooltip->IsVisible());
    EXPECT_EQ(tooltip->_text->Text(), "Main");
    EXPECT_EQ(tooltip->_imageTextComponent->Text->Text(), "Sub");
    // The event goes through the aggregator of the same context that was handed to Init. Nothing
    // here calls the tooltip directly, so only its own subscription can hide it.
    Presentation().EventAggregator()->Trigger(Game::Behaviour::OnScreenChangedEvent{});
    RunFrames(2);
    EXPECT_FALSE(tooltip->IsVisible());
    // Shown again, a screen change hides it once more; hidden, it no longer listens.
    ASSERT_EQ(Show<SW::InfoTooltipType01Behaviour>(target), tooltip);
    // The manager has just returned the same instance, so this is a second Init on a tooltip that
    // was already hidden once. The next event hides it only if Init or showing subscribes afresh
    // after the first hide.
    tooltip->Init(&Presentation(), "Again", "", "icon_coal");
    RunFrames(2);
    ASSERT_TRUE(tooltip->IsVisible());
    Presentation().EventAggregator()->Trigger(Game::Behaviour::OnScreenChangedEvent{});
    RunFrames(2);
    EXPECT_FALSE(tooltip->IsVisible());
}

TEST_F(GameTooltipsTest, TheTextButtonTooltipRunsOnlyItsLatestAction) {
    BootToGame();
    Engine::UIRect* target = Engine::UIRect::Create("Target");
    auto* tooltip = Show<SW::TextButtonTooltipBehaviour>(target);
    ASSERT_NE(tooltip, nullptr);
    // Both actions capture this vector by reference, so it has to be alive when the button is
    // clicked.
    std::vector<std::string> ran;
    tooltip->Init("First", "Go", [&] { ran.push_back("first"); });
    // A second Init with no click in between. The action has to be replaced and not added:
    // otherwise one click would record "first" as well, and the comparison with the single entry
    // "second" would fail.
    tooltip->Init("Second", "Buy", [&] { ran.push_back("second"); });
    EXPECT_EQ(tooltip->_text->Text(), "Second");
    EXPECT_EQ(tooltip->_actionButton->Text->Text(), "Buy");
    tooltip->_actionButton->OnClick();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// A gems button with its price on its label, its tooltip point, and the player's gems enough.
class GemsConfirmationTest : public GameTooltipsTest {
protected:
    // Builds the button by hand. The object stays inactive while its components are added and
    // linked, and is activated only when the button and tooltip point references are set, so
    // nothing wakes with a missing reference. Initialize and the price follow after activation.
    void MakeButton() {
        Engine::UIRect* rect = Engine::UIRect::Create("GemsButton");
        rect->SceneObject()->SetActive(false);
        kit = rect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        kit->Button = Engine::Ref<Engine::Button>(rect->SceneObject()->AddComponent<Engine::Button>());
        kit->Text = Engine::Ref<Engine::TextComponent>(
            Engine::UIRect::Create("Label", Engine::Ref<Engine::Transform>(rect))->SceneObject()->AddComponent<Engine::TextComponent>());
        gems = rect->SceneObject()->AddComponent<SW::GemsBuyButtonBehaviour>();
        gems->_button = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(kit);
        gems->_tooltipPoint = Engine::Ref<Engine::UIRect>(Engine::UIRect::Create("TooltipPoint", Engine::Ref<Engine::Transform>(rect)));
        rect->SceneObject()->SetActive(true);
        // The callback captures the fixture and counts purchases, which lets the tests tell one
        // purchase from two.
        gems->Initialize([this] { ++bought; });
        gems->SetPriceGems(5);
    }
    // Raises the click event of the inner engine button, so the tap reaches the gems behaviour
    // through its own wiring.
    void Tap() { kit->Button->OnClick().Invoke(); }
    // Searches the scene on every call. Null means that no such tooltip was found, for example
    // before the first tap.
    SW::GemsConfirmationTooltipBehaviour* Tooltip() const {
        auto found = Engine::Object::FindObjectsOfType<SW::GemsConfirmationTooltipBehaviour>();
        return found.empty() ? nullptr : found.front();
    }

    // Both pointers are null until MakeButton has run, so Tap must come after it. The fixture only
    // refers to these components and does not delete them.
    Quarrowe::Common::UxLibrary::UXLibButton* kit = nullptr;
    SW::GemsBuyButtonBehaviour* gems = nullptr;
    int bought = 0;
};

TEST_F(GemsConfirmationTest, ASecondTapOnTheTooltipBuysOnceAndATapElsewhereClosesIt) {
    BootToGame();
    ASSERT_NE(Presentation().Settings(), nullptr);
    // The setting is switched on before the tap, so the first tap opens the tooltip instead of
    // buying.
    Presentation().Settings()->SetPaymentGemConfirmationOn(true);
    MakeButton();
    Tap();
    SW::GemsConfirmationTooltipBehaviour* tooltip = Tooltip();
    ASSERT_NE(tooltip, nullptr) << "enough gems and the confirmation on: the tooltip asks first";
    RunFrame();
    EXPECT_TRUE(tooltip->IsVisible());
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(kit->Interactable()) << "the gems button waits while the tooltip is up";
    // This is the price of 5 given in MakeButton, carried over to the tooltip's action button.
    EXPECT_EQ(tooltip->_actionButton->Text->Text(), "5");

    // The tap on the gems button itself (its release too) does not close the tooltip.
    Engine::Input::ReleaseMouseButton(0);
    // The release and the click both happen before the next frame, as in one real tap. Further
    // down, the same release without a click on the gems button does close the tooltip, so the
    // click is what makes the difference.
    kit->Button->OnClick().Invoke();
    RunFrame();
    RunFrame();
    EXPECT_TRUE(tooltip->IsInit());
    EXPECT_TRUE(tooltip->IsVisible());

    tooltip->_actionButton->OnClick();
    EXPECT_EQ(bought, 1);
    // The gems button is usable again straight after the purchase, before any frame has run, while
    // the tooltip itself gets three frames to disappear.
    EXPECT_TRUE(kit->Interactable());
    RunFrames(3);
    EXPECT_FALSE(tooltip->IsVisible()) << "closed with its hide animation";
    tooltip->_actionButton->OnClick();
    EXPECT_EQ(bought, 1) << "the action button is off once closed";

    // Shown again, a release elsewhere closes it at once, without buying.
    Tap();
    RunFrame();
    ASSERT_TRUE(tooltip->IsVisible());
    // No click on the gems button comes with this release, so it counts as a tap elsewhere.
    Engine::Input::ReleaseMouseButton(0);
    RunFrame();
    RunFrame();
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(kit->Interactable());

    // Left alone, it closes by itself after its display time.
    Tap();
    RunFrame();
    ASSERT_TRUE(tooltip->IsVisible());
    // Forty frames of 0.1 add up to 4 seconds, which has to be longer than the tooltip's display
    // time. The steps are small so that time passes gradually and not in one jump.
    RunFrames(40, 0.1);
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_EQ(bought, 1);

    // Blocked, the button buys at once.
    gems->IsBlockedGemsConfirmationTooltip = true;
    // One tap takes the count from 1 to 2 with no click on the tooltip's action button.
    Tap();
    EXPECT_EQ(bought, 2);
}

TEST_F(GameTooltipsTest, TheItemInfoTooltipShowsRowsByTheItemsKind) {
    BootToGame();
    Engine::UIRect* target = Engine::UIRect::Create("Target");
    auto* tooltip = Show<SW::InfoTooltipType02Behaviour>(target);
    ASSERT_NE(tooltip, nullptr);
    using ::Definitions::ItemCategoryEnum;
    using Game::Model::ValueObjects::Item;
    // Turns the three rows into plain texts, with "-" for an inactive row. One comparison then
    // checks both which rows show and what they say, and text left over in a hidden row cannot
    // disturb it.
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (const auto& row : tooltip->_imageTextComponents)
            shown.push_back(row->SceneObject()->ActiveSelf() ? row->Text->Text() : "-");
        return shown;
    };
    auto* city = Presentation().GetModel<Game::Model::City::ICityModel>();
    ASSERT_NE(city, nullptr);
    // The category ids 1 and 2 used for these two stats equal the last argument of the matching
    // building items in the cases below.
    const auto residential = city->GetBuildingResidentialStatDefinition(Game::Model::Identifiers::BuildingResidentialStatCategoryId(1));
    const auto service = city->GetBuildingServiceStatDefinition(Game::Model::Identifiers::BuildingServiceStatCategoryId(2));
    // Takes pointers to members, so one helper serves both stat types. A start of 10 and a maximum
    // of 40 would give "10/40". A missing stat gives "-", the same mark that rows uses for a
    // hidden row.
    const auto span = [](const auto& stat, auto start, auto max) {
        return stat != nullptr ? std::to_string((*stat).*start) + "/" + std::to_string((*stat).*max) : std::string("-");
    };
    using ::Definitions::BuildingResidentialStatDefinition;
    using ::Definitions::BuildingServiceStatDefinition;
    const auto park = Presentation().Services().Definitions->Find<::Definitions::BuildingServiceDefinition>("svc_park");
    ASSERT_NE(park, nullptr);
    // The serviced area is computed from the definition, so the expected text follows the data
    // instead of repeating its numbers.
    const Grid::GridPoint area = ::Definitions::BuildingServiceDefinitionExtensions::GetFullAreaServiced(*park);
    const std::string serviced = std::to_string(area.x) + "x" + std::to_string(area.y);
    struct Case {
        Item item;
        std::string title;
        std::vector<std::string> rows;
    };
    // The order matters: the material case expects the title left by the service building before
    // it.
    const Case cases[] = {
        {Item(ItemCategoryEnum::wagon, "hopper_basic_1", 1), "Small hopper", {"Hopper cars", "10", "-"}},
        {Item(ItemCategoryEnum::residential_building, "res_tall", 1), "Residential building",
         {span(residential, &BuildingResidentialStatDefinition::StartPopulation, &BuildingResidentialStatDefinition::MaxPopulation),
          "2x3", "-"}},
        {Item(ItemCategoryEnum::service_building, "svc_park", 2), "Service building",
         {span(service, &BuildingServiceStatDefinition::StartAura, &BuildingServiceStatDefinition::MaxAura), serviced, "2x2"}},
        // Another kind fills no row and leaves the title as it was.
        {Item(ItemCategoryEnum::material, "coal", 5), "Service building", {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.Value);
        tooltip->Init(&Presentation(), c.item);
        EXPECT_EQ(tooltip->_titleText->Text(), c.title);
        EXPECT_EQ(rows(), c.rows);
    }
    // The material case has just hidden all rows, so the wagon is set again before the icons are
    // checked. Its second row, the one showing "10", has a tinted icon, while the first keeps
    // plain white.
    tooltip->Init(&Presentation(), Item(ItemCategoryEnum::wagon, "hopper_basic_1", 1));
    EXPECT_EQ(tooltip->_imageTextComponents[1]->Image->Color(), Game::Presentation::Colors::PrimaryInverted);
    EXPECT_EQ(tooltip->_imageTextComponents[0]->Image->Color(), Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
}

// The money button's bank tooltip, by the player's money against the current era's milestones of
// the test data (100,000 keeping 75 %, 500,000 keeping 50 %).
TEST_F(GameTooltipsTest, TheMoneyButtonShowsTheBankTooltipColouredByTheMilestoneReached) {
    BootToGame();
    auto& context = Presentation();
    auto* warehouse = context.Services().WarehouseModel;
    auto* materials = Find<Game::Presentation::UI::HUD::HUDMaterialsManager>();
    ASSERT_NE(warehouse, nullptr);
    ASSERT_NE(materials, nullptr);
    const auto* eras = context.Services().GameModel->GetReadOnly<Game::Model::Rewards::IEraRewardTarget>();
    ASSERT_NE(eras, nullptr);
    // The amounts and percentages below hold for this era only, so the test stops here if the game
    // starts in another one.
    ASSERT_EQ(eras->GetCurrentEra().Id(), "1930");
    auto& target = context.Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>();
    // The warehouse is changed by the difference and not set outright. Going from 50,000 to
    // 200,000 adds 150,000, and an equal amount changes nothing. The amount is read once, so at
    // most one of the two branches runs.
    const auto setMoney = [&](int amount) {
        const int now = warehouse->GetAmount(Game::Model::Warehouse::MaterialIds::Money);
        if (amount > now) target.Add(Game::Model::Warehouse::MaterialIds::Money, amount - now);
        if (amount < now) target.Remove(Game::Model::Warehouse::MaterialIds::Money, now - amount);
    };
    using Row = std::pair<std::string, std::string>;
    struct Case {
        int money;
        std::string header;
        std::vector<std::string> backgrounds;
    };
    // One amount for each band: 50,000 is below the first milestone, 200,000 lies between the two,
    // and 600,000 is past the second. The row texts are the same every time; only the header state
    // and the highlighted row move.
    const Case cases[] = {
        {50000, "GreenIncomeRate", {"GreenBackground", "DefaultBackground", "DefaultBackground"}},
        {200000, "OrangeIncomeRate", {"DefaultBackground", "OrangeBackground", "DefaultBackground"}},
        {600000, "RedIncomeRate", {"DefaultBackground", "DefaultBackground", "RedBackground"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        setMoney(c.money);
        auto* tooltip = materials->ShowBankTooltip();
        ASSERT_NE(tooltip, nullptr);
        EXPECT_TRUE(tooltip->SceneObject()->ActiveInHierarchy());
        EXPECT_EQ(tooltip->_stateManager->CurrentStateName(), c.header);
        EXPECT_EQ(tooltip->_bankStatusInfoText->Text(), Translate("GUI617"));
        std::vector<Row> rows;
        std::vector<std::string> backgrounds;
        for (auto* row : tooltip->ActiveRows()) {
            rows.emplace_back(row->_incomeRate->Text->Text(), row->_incomeRate->SubComponents[0].Text->Text());
            backgrounds.push_back(row->_stateManager->CurrentStateName());
        }
        // The thresholds go through the game's number formatter, so the expected rows do not
        // depend on how it shortens large numbers.
        const std::string first = Utils::NumberExtensions::ToCV3Format(100000);
        const std::string second = Utils::NumberExtensions::ToCV3Format(500000);
        // Below the first milestone the player keeps everything, hence 1.0 as 100 percent, then
        // 0.75 and 0.5. The signs put an amount of exactly 100,000 in the second row, not the
        // first.
        EXPECT_EQ(rows, (std::vector<Row>{{"< " + first, System::String::Format("{0:P0}", 1.0)},
                                          {">= " + first, System::String::Format("{0:P0}", 0.75)},
                                          {">= " + second, System::String::Format("{0:P0}", 0.5)}}));
        EXPECT_EQ(backgrounds, c.backgrounds);
    }
}

// Reaching another milestone shows the tooltip a second later, or once the popups have gone.
TEST_F(GameTooltipsTest, ReachingAMilestoneShowsTheBankTooltipOnceNoPopupIsOpen) {
    BootToGame();
    auto& context = Presentation();
    auto* materials = Find<Game::Presentation::UI::HUD::HUDMaterialsManager>();
    ASSERT_NE(materials, nullptr);
    auto& target = context.Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>();
    // Before the first showing there may be no tooltip to find, so a missing one counts as not
    // shown.
    const auto shown = [] {
        auto* tooltip = Find<SW::BankInfoTooltipBehaviour>();
        return tooltip != nullptr && tooltip->SceneObject()->ActiveInHierarchy();
    };
    const int money = context.Services().WarehouseModel->GetAmount(Game::Model::Warehouse::MaterialIds::Money);
    // The test needs to start below the first milestone. Otherwise the amount added below would be
    // zero or negative and no milestone would be crossed.
    ASSERT_LT(money, 100000);
    // The popup has to be open before the money arrives, since it is what holds the tooltip back.
    // The returned pointer is not needed here.
    OpenDepot(WagonCategoryId("hopper"));
    // Tops the player up to exactly 100,000, the lowest amount that counts as reaching the
    // milestone.
    target.Add(Game::Model::Warehouse::MaterialIds::Money, 100000 - money);
    // A frame with no time in it lets the change be noticed without using up any of the delay.
    RunFrame(0.0);
    EXPECT_TRUE(materials->ShowBankTooltipLater());
    // Three seconds are well past the one second delay, so the popup alone explains why nothing
    // shows.
    RunFrames(3, 1.0);
    EXPECT_FALSE(shown()) << "not while a popup is open";
    PopupManager::Instance().Close("wagon_depo", 0, true);
    // Only half a second has passed since the popup closed. The three seconds spent behind it must
    // not count, or the tooltip would be up already.
    RunFrame(0.5);
    EXPECT_FALSE(shown()) << "a second after the popup went";
    // This brings the time since closing to 2.5 seconds, clearly past the delay.
    RunFrames(2, 1.0);
    EXPECT_TRUE(shown());
    // The pending request is cleared once the tooltip has been shown.
    EXPECT_FALSE(materials->ShowBankTooltipLater());
}

} // namespace
} // namespace Content
