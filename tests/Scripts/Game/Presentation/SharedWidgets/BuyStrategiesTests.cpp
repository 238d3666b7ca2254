/*
 * Runs the strategies behind buy buttons against scripted stock, store, ads and notifications,
 * first on BuyButtonBehaviour and then on kit buttons. A test puts a double into some state, hands
 * a strategy to a button through Init, then raises an event, taps or advances time and reads the
 * button's text, sprite and enabled state. Outcomes land in the journal. Events sent with
 * TriggerAsync take effect during a later Tick, whereas Trigger and the product's own event work
 * at once. The fixture keeps track of its buttons and destroys them before it withdraws the
 * services they use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/GemsConfirmationStrategy.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyWithMaterialsStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/ClaimStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppUXLibButtonStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoAdUXLibButtonStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"
#include "Scripts/Game/Model/WarehouseViewDefaults.h"
#include "WidgetsFixture.h"

namespace {

using namespace Game::Presentation::SharedWidgets;
using CV2Application::Services::PurchaseState;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Material;
using Game::Model::Warehouse::MaterialIds;
using Game::Presentation::Managers::AdFailReason;
using Game::Presentation::Managers::AdPlacementId;
using Game::Presentation::Styles::ButtonStyle;
using Game::Presentation::Styles::Stylesheet;
using Game::Presentation::UI::Popups::ConfirmationPopupParameters;
using Game::Presentation::UI::Popups::GemsConfirmationStrategy;
using System::TimeSpan;
using WidgetsTesting::Strings;
using SpritePtr = ButtonBehaviour::SpritePtr;

SpritePtr MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// Keys come back in brackets.
class BracketLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    // Brackets separate translated text from raw text: "[GUI148]" went through the provider, while
    // a price such as "25" did not.
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

class SpriteIdAssets final : public Game::Presentation::IAssetManager {
public:
    // Item loads are ignored and leave no trace, so an empty loaded list speaks of loads by sprite
    // id.
    void LoadSprite(Engine::Image*, const Game::Model::ValueObjects::Item&,
                    Game::Presentation::ItemVisualData&) override {}
    void LoadSprite(Engine::Image* image, const std::string& spriteId, bool) override {
        loaded.push_back(spriteId);
        image->SetSprite(MakeSprite(spriteId));
    }
    Strings loaded;
};

class RecordingNotifications final : public Game::Presentation::INotificationManager {
public:
    void ShowFloatingText(std::string_view text, float duration) override {
        // Text and duration are joined into one string, with the duration cut to whole seconds:
        // two seconds give "[SYS015]@2".
        shown.push_back(std::string(text) + "@" + std::to_string(static_cast<int>(duration)));
    }
    // Forwards to the other method, so the recorded list does not tell which of the two was
    // called.
    void ShowFloatingTextHere(std::string_view text, float duration) override { ShowFloatingText(text, duration); }
    Strings shown;
};

// A stock by material id; missing purchasable materials as the test sets them.
class StockWarehouse final : public Game::Model::Testing::WarehouseViewDefaults {
public:
    std::int32_t GetAmount(const MaterialId& id) const override {
        // A material absent from the map counts as zero, so a test lists just the stock that
        // matters to it.
        auto found = stock.find(id.Id());
        return found != stock.end() ? found->second : 0;
    }
    bool HasEnough(const Material& material) const override {
        // An exact match is enough: a price of 30 coal is covered by a stock of 30.
        return GetAmount(material.DefinitionId) >= material.Amount;
    }
    bool HasEnough(const std::vector<Game::Model::ValueObjects::Item>&) const override { return false; }
    std::optional<Game::Model::Production::MissingMaterials> GetMissingPurchasableMaterials(
        const std::vector<Material>&) const override {
        // The price passed in is ignored. The test must set this result to fit its own stock, or
        // leave it empty for a case without purchasable materials.
        return missing;
    }
    bool CanAdd(const Material&, bool) const override { return true; }
    std::int32_t ApplyMoneyReduction(std::int32_t moneyAmount, bool& isReduced, bool& isMaxReduction) const override {
        // Both flags are outputs and have to be written even though no reduction is applied.
        isReduced = false;
        isMaxReduction = false;
        return moneyAmount;
    }
    std::map<std::string, std::int32_t> stock;
    std::optional<Game::Model::Production::MissingMaterials> missing;
};

class FakeProduct final : public CV2Application::Services::IProductReference {
public:
    const Game::Model::Identifiers::PaymentReferenceId& ReferenceId() const noexcept override { return id; }
    PurchaseState GetPurchaseState() const override { return state; }
    std::string GetPriceText() const override { return "4,99 EUR"; }
    System::Decimal GetPrice() const override { return System::Decimal::FromScaled(499, 2); }
    System::Event<PurchaseState>& StateChangedEvent() override { return changed; }
    void Buy() override {}
    // The state is stored before the event goes out, so a listener that asks the product gets the
    // new value. The event fires even when the value is the same, which a test can use to force
    // another evaluation. Writing state directly changes the product without telling anyone.
    void Change(PurchaseState value) {
        state = value;
        changed.Invoke(value);
    }
    Game::Model::Identifiers::PaymentReferenceId id;
    PurchaseState state = PurchaseState::Available;
    System::Event<PurchaseState> changed;
};

class ScriptedAds final : public Game::Presentation::Managers::IAdManager {
public:
    void Init() override {}
    void Dispose() override {}
    System::DateTime NextAdAvailable() const override { return nextAd; }
    void ShowRewardedVideo(AdPlacementId placement, RewardedVideoCallback callback) override {
        // The placement is noted whether or not the answer is held back, so the size of shownFor
        // counts the videos started.
        shownFor.push_back(placement);
        if (hold) {
            // There is room for one held answer; a second video started before Finish would
            // replace it.
            pending = std::move(callback);
            return;
        }
        callback(rewarded, adShown, reason);
    }
    // The video ends: its held answer arrives.
    void Finish() {
        // The callback is taken out and the member cleared before the call, so a video started
        // from within the callback can store its own answer. Calling Finish with nothing pending
        // does nothing.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(rewarded, adShown, reason);
    }
    bool hold = false;
    RewardedVideoCallback pending;
    // The earliest possible time means that an ad may be shown from the start. Tests set a later
    // time to make a button wait.
    System::DateTime nextAd = System::DateTime::MinValue;
    bool rewarded = true;
    bool adShown = true;
    AdFailReason reason = AdFailReason::None;
    std::vector<AdPlacementId> shownFor;
};

class BuyStrategiesTest : public WidgetsTesting::WidgetsFixture {
protected:
    // The services must be in place before the first button is made, since the strategies read
    // stock, texts, sprites and ads from the context. The services get raw pointers to the
    // definitions and the warehouse, which the fixture owns.
    void SetUp() override {
        WidgetsFixture::SetUp();
        definitions = std::make_unique<Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        auto& services = presentation->Services();
        services.Definitions = definitions.get();
        services.WarehouseModel = &warehouse;
        presentation->SetLocalization(std::make_shared<BracketLocalization>());
        presentation->SetAssets(assets);
        presentation->SetNotifications(notifications);
        presentation->SetAds(ads);
        auto* sheet = Engine::Resources::Create<Stylesheet>("BuyStrategiesTests/Sheet");
        // "Purchase" and "PositiveNoDisabled" are styles the strategies pick themselves.
        // "Secondary" is what MakeButton sets, so finding its sprite means that no other style was
        // chosen.
        sheet->ButtonStyles() = {Style("Purchase"), Style("PositiveNoDisabled"), Style("Secondary", true)};
        // Gem confirmation starts switched off, so a gem purchase goes straight through unless a
        // test turns the setting on.
        if (Game::Presentation::SettingsManager* settings = presentation->Settings())
            settings->SetPaymentGemConfirmationOn(false);
    }
    void TearDown() override {
        // Buttons go first: their strategies leave the context's bus and scheduler.
        for (auto& button : buttons) {
            // The references turn false once their object is gone, so a button destroyed by a test
            // is skipped.
            if (button) Engine::Object::Destroy(button->SceneObject());
        }
        for (auto& button : kitButtons) {
            if (button) Engine::Object::Destroy(button->SceneObject());
        }
        // The frame lets the destruction finish while warehouse and definitions are still set.
        // After it the raw pointers can be withdrawn.
        RunFrame();
        presentation->Services().WarehouseModel = nullptr;
        presentation->Services().Definitions = nullptr;
        WidgetsFixture::TearDown();
    }
    static ButtonStyle Style(const std::string& name, bool isDefault = false) {
        ButtonStyle style;
        style.Name = name;
        style.IsDefault = isDefault;
        style.EnabledSprite = MakeSprite(name + "On");
        style.DisabledSprite = MakeSprite(name + "Off");
        return style;
    }
    BuyButtonBehaviour* MakeButton() {
        auto* object = Engine::SceneObject::Create("BuyButton");
        // Kept inactive until the fields are set, as the component reads its style and sprites
        // when the object is activated at the end.
        object->SetActive(false);
        auto* engineButton = object->AddComponent<Engine::Button>();
        object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<BuyButtonBehaviour>();
        button->_button = Engine::Ref(engineButton);
        button->_stylesheet = Engine::Ref(Engine::Resources::Load<Stylesheet>("BuyStrategiesTests/Sheet"));
        button->_styleName = "Secondary";
        auto* icon = Engine::SceneObject::Create("Icon", Engine::Ref<Engine::Transform>(object->Transform()));
        button->_icon = Engine::Ref(icon->AddComponent<Engine::Image>());
        auto* text = Engine::SceneObject::Create("Text", Engine::Ref<Engine::Transform>(object->Transform()));
        button->_text = Engine::Ref(text->AddComponent<Engine::TextComponent>());
        auto* countdownObject =
            Engine::SceneObject::Create("Countdown", Engine::Ref<Engine::Transform>(object->Transform()));
        auto* timer = countdownObject->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        timer->Text = Engine::Ref(countdownObject->AddComponent<Engine::TextComponent>());
        button->_countdown = Engine::Ref(countdownObject->AddComponent<CountdownBehaviour>());
        // The countdown writes its time through this timer, so it is wired before activation,
        // along with the text it draws on.
        button->_countdown->_timer = Engine::Ref(timer);
        button->_videoSprite = MakeSprite("Video");
        auto* videoObject = Engine::SceneObject::Create("Video", Engine::Ref<Engine::Transform>(object->Transform()));
        button->_videoGraph = Engine::Ref(AddGraph(videoObject));
        object->SetActive(true);
        // Tracked so that TearDown destroys the button, and thereby disposes its strategy, while
        // the context still exists.
        buttons.emplace_back(button);
        return button;
    }
    // A kit button with its label, destroyed with the test's buttons.
    Quarrowe::Common::UxLibrary::UXLibButton* MakeKitButton() {
        // Created active, unlike the buy button: the kit button gets its label directly and its
        // strategy later through the strategy's own Init.
        auto* object = Engine::SceneObject::Create("KitButton");
        object->AddComponent<Engine::Button>();
        auto* kit = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        auto* text = Engine::SceneObject::Create("Text", Engine::Ref<Engine::Transform>(object->Transform()));
        kit->Text = Engine::Ref(text->AddComponent<Engine::TextComponent>());
        kitButtons.emplace_back(kit);
        return kit;
    }
    // Kit strategies report through a single callback with a flag, where a buy button has two
    // actions. The journal therefore shows "yes" or "no" for them.
    std::function<void(bool)> NoteAnswer() {
        return [this](bool success) { journal.push_back(success ? "yes" : "no"); };
    }
    ButtonBehaviour::Action Note(const std::string& entry) {
        return [this, entry] { journal.push_back(entry); };
    }
    // Goes straight to the component and bypasses the engine button and its listeners.
    void Click(BuyButtonBehaviour& button) { button.OnClick(); }
    static std::string Shown(const BuyButtonBehaviour& button) {
        const SpritePtr& sprite = button._button->SceneObject()->GetComponent<Engine::Image>()->Sprite();
        return sprite ? sprite->name : "none";
    }
    static std::string Text(const BuyButtonBehaviour& button) { return button._text->Text(); }
    static std::string NameOfEnabled(const BuyButtonBehaviour& button) {
        return button.EnabledSprite() ? button.EnabledSprite()->name : "none";
    }
    // The last confirmation popup asked for; none when none was.
    const ConfirmationPopupParameters* LastConfirmation() const {
        const ConfirmationPopupParameters* found = nullptr;
        // The pointer form of any_cast gives null for another type, so other popups are passed
        // over instead of throwing. The loop runs to the end, which makes the last match win. The
        // result points into the popup manager's list and must not be kept past ClearRequests.
        for (const auto& request : popups->Requests()) {
            if (const auto* parameters = std::any_cast<ConfirmationPopupParameters>(&request.Parameters))
                found = parameters;
        }
        return found;
    }
    std::size_t Confirmations() const {
        std::size_t count = 0;
        for (const auto& request : popups->Requests()) {
            if (std::any_cast<ConfirmationPopupParameters>(&request.Parameters) != nullptr) ++count;
        }
        return count;
    }
    // Relies on the settings being present, whereas SetUp allows for their absence.
    void SetGemConfirmation(bool on) { presentation->Settings()->SetPaymentGemConfirmationOn(on); }

    std::unique_ptr<Definitions::GameDefinitions> definitions;
    StockWarehouse warehouse;
    std::shared_ptr<SpriteIdAssets> assets = std::make_shared<SpriteIdAssets>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    // Engine references rather than raw pointers, so TearDown can tell which buttons are still
    // there.
    std::vector<Engine::Ref<BuyButtonBehaviour>> buttons;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>> kitButtons;
    Strings journal;
};

// --- Paying with materials ------------------------------------------------------------------------

TEST_F(BuyStrategiesTest, ASingleMaterialPriceSetsStyleTextAndSpriteOfItsMaterial) {
    // The price decides the look. Gems take the purchase style, or "PositiveNoDisabled" when
    // enabled visuals are forced, and other materials keep the button's own style. The sprite id
    // comes from the material: coal loads "icon_coal". An amount of 0 shows a translated text in
    // place of the number.
    struct Case {
        const char* name;
        Material price;
        BuyWithMaterialsOptions options;
        const char* enabledSprite;
        const char* text;
        const char* sprite;
    };
    const Case cases[] = {
        {"gems", {MaterialIds::Gems, 25}, BuyWithMaterialsOptions::None, "PurchaseOn", "25", "icon_gem"},
        {"gems with forced visuals",
         {MaterialIds::Gems, 25},
         BuyWithMaterialsOptions::ForceEnabledVisuals,
         "PositiveNoDisabledOn",
         "25",
         "icon_gem"},
        {"another material",
         {MaterialId("coal"), 1200},
         BuyWithMaterialsOptions::None,
         "SecondaryOn",
         "1200",
         "icon_coal"},
        {"an amount below one",
         {MaterialId("fuel"), 0},
         BuyWithMaterialsOptions::None,
         "SecondaryOn",
         "[GUI148]",
         "icon_fuel"},
    };
    // The stock covers each price, so the buttons come out enabled and the cases differ in looks
    // alone.
    warehouse.stock = {{"gem", 100}, {"coal", 5000}, {"fuel", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets->loaded.clear();
        auto* button = MakeButton();
        button->Init(std::make_shared<BuyWithMaterialsStrategy>(presentation, c.price, nullptr, c.options), Note("buy"),
                     Note("refused"));
        EXPECT_EQ(NameOfEnabled(*button), c.enabledSprite);
        EXPECT_EQ(Text(*button), c.text);
        EXPECT_EQ(assets->loaded, Strings{c.sprite});
        EXPECT_TRUE(button->IsEnabled());
    }
}

TEST_F(BuyStrategiesTest, AMaterialWithoutDefinitionShowsItsTextWithoutSprite) {
    // The stock covers the price of 3, so the absent definition is the one unusual thing here. The
    // amount is still shown and the sprite load is left out.
    warehouse.stock = {{"unknown_material", 10}};
    auto* button = MakeButton();
    button->Init(std::make_shared<BuyWithMaterialsStrategy>(presentation, Material(MaterialId("unknown_material"), 3),
                                                            nullptr, BuyWithMaterialsOptions::None),
                 Note("buy"), Note("refused"));
    EXPECT_EQ(Text(*button), "3");
    EXPECT_TRUE(assets->loaded.empty());
}

TEST_F(BuyStrategiesTest, MaterialClicksFollowStockOptionsAndTheGemConfirmation) {
    using O = BuyWithMaterialsOptions;
    // None stands for a click that opens no popup, so there is nothing to answer.
    enum class Answer { Confirm, Cancel, None };
    struct Case {
        const char* name;
        std::vector<Material> price;
        std::map<std::string, std::int32_t> stock;
        O options;
        bool confirmationSetting;
        // When empty, the warehouse reports no purchasable materials at all. That differs from a
        // price of 0, which is reported and then refused.
        std::optional<std::int32_t> missingGemPrice;
        bool enabled;
        // The confirmation popups opened by the click and the gem amount of the last one.
        std::size_t confirmations;
        // For a gem price this is the amount of the first gems entry, 40 here even when coal comes
        // before it. When missing materials are bought, it is their gem price instead: 5 of 30
        // coal in stock with a price of 30 asks for 30 gems.
        std::int32_t confirmedGems;
        Answer answer;
        // An empty journal means that the strategy stopped the click and neither action ran.
        // "refused" appears when the button was disabled, because such a tap runs the disabled
        // action without asking the strategy.
        Strings journal;
    };
    const Material gems{MaterialIds::Gems, 40};
    const Material money{MaterialIds::Money, 500};
    const Material coal{MaterialId("coal"), 30};
    const Case cases[] = {
        {"gems enough, confirmation on: only confirming buys",
         {gems},
         {{"gem", 50}},
         O::None,
         true,
         {},
         true,
         1,
         40,
         Answer::Confirm,
         {"buy"}},
        {"gems enough, confirmation cancelled",
         {gems},
         {{"gem", 50}},
         O::None,
         true,
         {},
         true,
         1,
         40,
         Answer::Cancel,
         {}},
        {"gems enough, confirmation ignored",
         {gems},
         {{"gem", 50}},
         O::IgnoreGemConfirmation,
         true,
         {},
         true,
         0,
         0,
         Answer::None,
         {"buy"}},
        {"gems enough, setting off", {gems}, {{"gem", 50}}, O::None, false, {}, true, 0, 0, Answer::None, {"buy"}},
        {"no gems in the price: never a confirmation",
         {money, coal},
         {{"money", 900}, {"coal", 30}},
         O::None,
         true,
         {},
         true,
         0,
         0,
         Answer::None,
         {"buy"}},
        {"the first gems entry is confirmed",
         {coal, gems},
         {{"coal", 30}, {"gem", 40}},
         O::None,
         true,
         {},
         true,
         1,
         40,
         Answer::Confirm,
         {"buy"}},
        {"buy missing with gems short: enabled look, refused",
         {gems},
         {{"gem", 10}},
         O::BuyMissing,
         false,
         30,
         true,
         0,
         0,
         Answer::None,
         {}},
        {"buy missing with money short: refused",
         {money, coal},
         {{"money", 10}},
         O::BuyMissing,
         false,
         30,
         true,
         0,
         0,
         Answer::None,
         {}},
        {"buy missing, purchasable short: the gem price is confirmed",
         {coal},
         {{"coal", 5}},
         O::BuyMissing,
         false,
         30,
         true,
         1,
         30,
         Answer::Confirm,
         {"buy"}},
        {"buy missing, purchasable short, declined",
         {coal},
         {{"coal", 5}},
         O::BuyMissing,
         false,
         30,
         true,
         1,
         30,
         Answer::Cancel,
         {}},
        {"buy missing with a gem price of 0: refused",
         {coal},
         {{"coal", 5}},
         O::BuyMissing,
         false,
         0,
         true,
         0,
         0,
         Answer::None,
         {}},
        {"short without buy missing: disabled",
         {coal},
         {{"coal", 5}},
         O::None,
         false,
         {},
         false,
         0,
         0,
         Answer::None,
         {"refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->ClearRequests();
        journal.clear();
        // Stock, missing materials and the setting are in place before Init, since the first
        // evaluation happens there and decides whether the button is enabled.
        warehouse.stock = c.stock;
        warehouse.missing.reset();
        // The list names coal in each case; what varies is the gem price. With gems or money short
        // the price of 30 is on offer too, and the click is still refused without a popup.
        if (c.missingGemPrice)
            warehouse.missing = Game::Model::Production::MissingMaterials{{coal}, *c.missingGemPrice};
        SetGemConfirmation(c.confirmationSetting);
        auto* button = MakeButton();
        button->Init(std::make_shared<BuyWithMaterialsStrategy>(presentation, c.price, nullptr, c.options), Note("buy"),
                     Note("refused"));
        EXPECT_EQ(button->IsEnabled(), c.enabled);
        Click(*button);
        EXPECT_EQ(Confirmations(), c.confirmations);
        if (c.confirmations > 0) {
            const ConfirmationPopupParameters* confirmation = LastConfirmation();
            ASSERT_NE(confirmation, nullptr);
            // The popup receives its strategy through a base pointer. The cast confirms that it is
            // the gem confirmation and gives access to the amount.
            const auto* strategy = dynamic_cast<const GemsConfirmationStrategy*>(confirmation->Strategy.get());
            ASSERT_NE(strategy, nullptr);
            EXPECT_EQ(strategy->GemsAmount(), c.confirmedGems);
            EXPECT_EQ(strategy->DescriptionText, "[SYS020]");
            EXPECT_TRUE(journal.empty()) << "nothing before the answer";
            // The click stays open while the popup is up, so a further tap would not open a second
            // one. Either answer has to close it, and cancelling does so without running an
            // action.
            EXPECT_TRUE(button->IsLockedByStrategy());
            if (c.answer == Answer::Confirm) confirmation->ConfirmAction();
            if (c.answer == Answer::Cancel) confirmation->CancelAction();
        }
        EXPECT_EQ(journal, c.journal);
        // Checked for clicks with and without a popup: a path that forgot to answer would leave
        // the button locked against later taps.
        EXPECT_FALSE(button->IsLockedByStrategy()) << "every click is answered";
    }
}

TEST_F(BuyStrategiesTest, TheMaterialsStateFollowsPriceMaterialsAndAsksThePredicateEveryTime) {
    warehouse.stock = {{"coal", 10}};
    int asked = 0;
    bool available = true;
    auto* button = MakeButton();
    button->Init(std::make_shared<BuyWithMaterialsStrategy>(
                     presentation, Material(MaterialId("coal"), 30),
                     [&] {
                         ++asked;
                         return available;
                     },
                     BuyWithMaterialsOptions::None),
                 Note("buy"), Note("refused"));
    // With 10 of 30 coal the stock alone already disables the button, yet the predicate is asked
    // once. Its call is not cut short by the stock check.
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(asked, 1) << "asked although the stock is short";
    auto& bus = *presentation->EventAggregator();
    using Changed = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;
    // The stock changes silently first, so the button goes on showing the old state until an event
    // for its own material arrives. The fuel event shows that the material in the event is
    // compared with those in the price.
    warehouse.stock["coal"] = 40;
    bus.Trigger(Changed{MaterialId("fuel"), 1, 1});
    EXPECT_FALSE(button->IsEnabled()) << "another material changes nothing";
    bus.Trigger(Changed{MaterialId("coal"), 30, 40});
    EXPECT_TRUE(button->IsEnabled());
    available = false;
    // The stock still covers the price here; the predicate alone turns the button off, so both
    // conditions must hold.
    bus.Trigger(Changed{MaterialId("coal"), 0, 40});
    EXPECT_FALSE(button->IsEnabled());
    const int before = asked;
    button->Clear();
    // Clear disposes the strategy. If it were still registered, this event would ask the predicate
    // again and raise the count.
    bus.Trigger(Changed{MaterialId("coal"), 0, 40});
    EXPECT_EQ(asked, before) << "a disposed strategy no longer listens";
}

// --- Claims ---------------------------------------------------------------------------------------

TEST_F(BuyStrategiesTest, AClaimTakesTheTextOfItsType) {
    // The timed types, the upgrade and the unlock are told apart by their text key. The value 42
    // is outside the enum and falls back to the claim text instead of leaving the label empty.
    const std::pair<ClaimButtonType, const char*> cases[] = {
        {ClaimButtonType::Claim, "[GUI009]"},          {ClaimButtonType::Unlock, "[GUI147]"},
        {ClaimButtonType::TimedClaim, "[GUI009]"},     {ClaimButtonType::TimedUnlock, "[GUI009]"},
        {ClaimButtonType::Free, "[GUI148]"},           {ClaimButtonType::Upgrade, "[GUI008]"},
        {static_cast<ClaimButtonType>(42), "[GUI009]"}};
    for (const auto& [type, text] : cases) {
        SCOPED_TRACE(text);
        auto* button = MakeButton();
        // The time lies five seconds in the past, so the claim is due at once. No countdown
        // appears although the timer is asked for.
        button->Init(std::make_shared<ClaimStrategy>(presentation, now - TimeSpan::FromSeconds(5.0), type, true),
                     Note("claim"), Note("wait"));
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_EQ(Text(*button), text);
        EXPECT_FALSE(button->_countdown->SceneObject()->ActiveSelf()) << "no countdown";
    }
}

// The button is evaluated again a full second after the due time, so the server's time has surely
// passed it. Due in 3 seconds, it is still disabled at 3.5 and enabled at 4.1. Hiding the timer
// changes what is shown, not when the button is enabled.
TEST_F(BuyStrategiesTest, AClaimDueLaterCountsDownAndIsReEvaluatedOneSecondAfterItsTime) {
    struct Case {
        bool showTimer;
        bool countdownShown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.showTimer);
        auto* button = MakeButton();
        button->Init(std::make_shared<ClaimStrategy>(presentation, now + TimeSpan::FromSeconds(3.0),
                                                     ClaimButtonType::Claim, c.showTimer),
                     Note("claim"), Note("wait"));
        EXPECT_FALSE(button->IsEnabled());
        EXPECT_EQ(button->_countdown->SceneObject()->ActiveSelf(), c.countdownShown);
        Tick(1.0);
        Tick(1.0);
        Tick(1.0);
        Tick(0.5);
        EXPECT_FALSE(button->IsEnabled()) << "not before a second after the time";
        Tick(0.6);
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_EQ(Text(*button), "[GUI009]");
        EXPECT_FALSE(button->_countdown->SceneObject()->ActiveSelf());
    }
}

// --- Store purchases ------------------------------------------------------------------------------

TEST_F(BuyStrategiesTest, AStorePurchaseShowsItsStateAndFollowsItsChanges) {
    // A blocked product shows its price like an available one, so the text alone does not say
    // whether it can be bought; the enabled state does.
    struct Case {
        PurchaseState state;
        const char* text;
        bool enabled;
    };
    const Case cases[] = {{PurchaseState::Unavailable, "[SYS018]", false},
                          {PurchaseState::Available, "4,99 EUR", true},
                          {PurchaseState::Processing, "[SYS019]", false},
                          {PurchaseState::Blocked, "4,99 EUR", false}};
    auto product = std::make_shared<FakeProduct>();
    auto* button = MakeButton();
    // The empty predicate means that no condition is added, so the product's state alone decides.
    button->Init(std::make_shared<InAppStrategy>(presentation, product, nullptr), Note("buy"), Note("no"));
    EXPECT_EQ(NameOfEnabled(*button), "PurchaseOn");
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(*button));
        product->Change(c.state);
        EXPECT_EQ(Text(*button), c.text);
        EXPECT_EQ(button->IsEnabled(), c.enabled);
    }
    // The last case left the price on show, and a value outside the enum keeps it.
    product->Change(static_cast<PurchaseState>(9));
    EXPECT_EQ(Text(*button), "4,99 EUR") << "an unknown state changes nothing";
    button->Clear();
    // A strategy still listening would replace the price with "[SYS018]".
    product->Change(PurchaseState::Unavailable);
    EXPECT_EQ(Text(*button), "4,99 EUR") << "no longer listening once disposed";
}

TEST_F(BuyStrategiesTest, AStorePurchaseAsksItsPredicateAndRedrawsWhenPaymentsInitialise) {
    auto product = std::make_shared<FakeProduct>();
    product->state = PurchaseState::Unavailable;
    bool available = false;
    auto* button = MakeButton();
    button->Init(std::make_shared<InAppStrategy>(presentation, product, [&] { return available; }), Note("buy"),
                 Note("no"));
    EXPECT_EQ(Text(*button), "[SYS018]");
    // Written directly, without the product's event, so what redraws the button can be the
    // payments event alone. That event is queued and needs the Tick that follows.
    product->state = PurchaseState::Available;
    presentation->EventAggregator()->TriggerAsync(CV2Application::Services::OnPaymentsInitialized{});
    Tick(0.1);
    EXPECT_EQ(Text(*button), "4,99 EUR");
    EXPECT_FALSE(button->IsEnabled()) << "the predicate says no";
    available = true;
    // The state is the same as before. Raising the event again makes the strategy ask the
    // predicate, whose answer has changed in the meantime.
    product->Change(PurchaseState::Available);
    EXPECT_TRUE(button->IsEnabled());
}

// --- Rewarded videos ------------------------------------------------------------------------------

VideoStrategyParameters Video(Game::Presentation::PresentationContext* context, AdPlacementId placement,
                              System::DateTime from, bool isDouble = false, std::function<bool()> predicate = {},
                              std::function<void(System::DateTime)> started = {}) {
    // The helper takes the context first so that its optional arguments can be left off at the
    // end. The parameters themselves expect it after the predicate.
    return VideoStrategyParameters(placement, from, isDouble, std::move(predicate), context, std::move(started));
}

TEST_F(BuyStrategiesTest, AVideoWithoutPlacementIsDisabledForGood) {
    auto* button = MakeButton();
    // The start time is already reached, so the placement is the only thing that keeps the button
    // off. The ad event and two ticks then give it the chance to refresh that other video buttons
    // use.
    button->Init(std::make_shared<VideoStrategy>(Video(presentation, AdPlacementId::None, now)), Note("reward"),
                 Note("none"));
    EXPECT_FALSE(button->IsEnabled());
    presentation->EventAggregator()->TriggerAsync(Game::Presentation::Managers::AdEvents::OnAdAvailable{true});
    Tick(0.1);
    Tick(0.1);
    EXPECT_FALSE(button->IsEnabled()) << "it listens to nothing";
}

// The reward decides the action, and whether an ad was shown decides the message. A reward without
// an ad still runs "reward" and adds "[SYS014]@2". Without a reward the disabled action runs,
// "[SYS015]@2" is shown and the reason goes to the log.
TEST_F(BuyStrategiesTest, AVideoClickAnswersFromTheAdsOutcome) {
    struct Case {
        const char* name;
        bool rewarded;
        bool adShown;
        AdFailReason reason;
        Strings journal;
        Strings floating;
        bool success;
    };
    const Case cases[] = {
        {"rewarded with an ad", true, true, AdFailReason::None, {"reward"}, {}, true},
        {"rewarded without an ad", true, false, AdFailReason::None, {"reward"}, {"[SYS014]@2"}, true},
        {"not rewarded", false, false, AdFailReason::NoAdsToShow, {"none"}, {"[SYS015]@2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        notifications->shown.clear();
        ads->rewarded = c.rewarded;
        ads->adShown = c.adShown;
        ads->reason = c.reason;
        std::vector<System::DateTime> started;
        std::vector<Game::Presentation::SharedWidgets::VideoButtonEvents::OnVideoClosed> closed;
        // Kept in a variable because the same handler is needed to unregister. It writes to a list
        // local to this round of the loop, so it must be off the bus before the round ends.
        auto closedHandler = Quarrowe::Common::EventHandler<VideoButtonEvents::OnVideoClosed>::FromCallable(
            [&closed](const VideoButtonEvents::OnVideoClosed& evt) { closed.push_back(evt); });
        presentation->EventAggregator()->Register<VideoButtonEvents::OnVideoClosed>(closedHandler);
        auto* button = MakeButton();
        // The double flag gives the "2x" text, and the last argument collects the times at which a
        // video was started.
        button->Init(std::make_shared<VideoStrategy>(Video(presentation, AdPlacementId::CrateAd, now, true, {},
                                                           [&started](System::DateTime at) { started.push_back(at); })),
                     Note("reward"), Note("none"));
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_EQ(Text(*button), "2x");
        TestSupport::LogCapture log;
        Click(*button);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(notifications->shown, c.floating);
        // The ad answers within the click, yet the button stays off: its state is taken up again
        // when the queued events arrive.
        EXPECT_FALSE(button->IsEnabled()) << "disabled until the next state update";
        EXPECT_EQ(started, std::vector<System::DateTime>{now});
        EXPECT_EQ(log.Contains("Video ad failed: NoAdsToShow"), !c.rewarded);
        // The first tick delivers the closing event to the test's handler. By the second the
        // strategy has refreshed itself from its own show-video event.
        Tick(0.1);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed[0].Id, AdPlacementId::CrateAd);
        EXPECT_EQ(closed[0].Success, c.success);
        presentation->EventAggregator()->Unregister<VideoButtonEvents::OnVideoClosed>(closedHandler);
        Tick(0.1);
        EXPECT_TRUE(button->IsEnabled()) << "its own show-video event refreshed it";
    }
}

TEST_F(BuyStrategiesTest, AVideoStartedOnAnotherButtonRefreshesThisOneOnTheNextTick) {
    auto* first = MakeButton();
    auto* second = MakeButton();
    first->Init(std::make_shared<VideoStrategy>(Video(presentation, AdPlacementId::ConsumableFuel, now)), Note("a"),
                Note("a-"));
    second->Init(std::make_shared<VideoStrategy>(Video(presentation, AdPlacementId::ConsumableWorkers, now)), Note("b"),
                 Note("b-"));
    ASSERT_TRUE(second->IsEnabled());
    // Set after both buttons were evaluated, so neither knows of it yet. The second learns of it
    // through the event that the first one's click sends, although their placements differ.
    ads->nextAd = now + TimeSpan::FromSeconds(30.0);
    Click(*first);
    EXPECT_TRUE(second->IsEnabled()) << "not before the event is delivered";
    Tick(0.05);
    Tick(0.05);
    EXPECT_FALSE(second->IsEnabled()) << "the next-ad time moved";
    EXPECT_TRUE(second->_countdown->SceneObject()->ActiveSelf()) << "counting down to the next ad";
    presentation->EventAggregator()->TriggerAsync(Game::Presentation::Managers::AdEvents::OnAdAvailable{true});
    // The time is changed after the event is queued but before it is delivered, so the refresh
    // during the ticks already reads the new value.
    ads->nextAd = now;
    Tick(0.05);
    Tick(0.05);
    EXPECT_TRUE(second->IsEnabled()) << "ads becoming available refresh it as well";
}

// --- Kit buttons ----------------------------------------------------------------------------------

TEST_F(BuyStrategiesTest, AStoreProductOnAKitButtonShowsItsStateAndLetsEveryInteractableTapThrough) {
    // The same product states as on a buy button, with one difference in text: processing shows
    // "[GUI541]..." here and "[SYS019]" there.
    struct Case {
        PurchaseState state;
        const char* text;
        bool interactable;
    };
    const Case cases[] = {{PurchaseState::Unavailable, "[SYS018]", false},
                          {PurchaseState::Available, "4,99 EUR", true},
                          {PurchaseState::Processing, "[GUI541]...", false},
                          {PurchaseState::Blocked, "4,99 EUR", false}};
    auto product = std::make_shared<FakeProduct>();
    auto* button = MakeKitButton();
    button->SetOnClickAction([this](bool) { journal.push_back("earlier"); });
    // Held by pointer so that the test can destroy the strategy while the button and its listeners
    // live on.
    auto strategy = std::make_unique<InAppUXLibButtonStrategy>(presentation, product, nullptr);
    strategy->Init(*button, NoteAnswer());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        product->Change(c.state);
        EXPECT_EQ(button->Text->Text(), c.text);
        EXPECT_EQ(button->Interactable(), c.interactable);
    }
    product->Change(static_cast<PurchaseState>(9));
    EXPECT_EQ(button->Text->Text(), "4,99 EUR") << "an unknown state changes nothing";

    journal.clear();
    // The last known state was blocked, so the first tap reports "no". Once the product is
    // available again, the same tap reports "yes" without waiting for a purchase.
    button->OnClick();
    product->Change(PurchaseState::Available);
    button->OnClick();
    EXPECT_EQ(journal, (Strings{"earlier", "no", "earlier", "yes"}))
        << "after the button's earlier listener: false for a tap on a blocked product, true at once otherwise";

    // Changed without the product's event, so "[SYS018]" can appear only through the payments
    // event delivered in the next Tick.
    product->state = PurchaseState::Unavailable;
    presentation->EventAggregator()->TriggerAsync(CV2Application::Services::OnPaymentsInitialized{});
    Tick(0.1);
    EXPECT_EQ(button->Text->Text(), "[SYS018]") << "shown again once the payments are initialized";

    strategy->Dispose();
    journal.clear();
    product->Change(PurchaseState::Available);
    EXPECT_EQ(button->Text->Text(), "[SYS018]") << "no longer listening once disposed";
    button->OnClick();
    EXPECT_EQ(journal, Strings{"earlier"}) << "the disposed strategy's listener has no action to call";
    // The strategy's listener is still attached to the button after the strategy is gone. A tap
    // must then pass it by without reaching into the destroyed object, and the earlier listener
    // must still run.
    strategy.reset();
    button->OnClick();
    EXPECT_EQ(journal, (Strings{"earlier", "earlier"})) << "nor once the strategy is gone";
}

TEST_F(BuyStrategiesTest, AVideoOnAKitButtonIgnoresTapsWhileItPlaysAndAnswersFromItsOutcome) {
    // Holding the answer back keeps the video playing, which leaves time for a second tap before
    // the outcome is known.
    ads->hold = true;
    std::vector<System::DateTime> started;
    auto* button = MakeKitButton();
    // A local strategy ends with the test body, while the kit button lives until TearDown, so the
    // button must cope with outliving it.
    VideoAdUXLibButtonStrategy strategy(Video(presentation, AdPlacementId::CrateAd, now, true, {},
                                              [&started](System::DateTime at) { started.push_back(at); }));
    strategy.Init(*button, NoteAnswer());
    EXPECT_EQ(button->Text->Text(), "2x");
    ASSERT_TRUE(button->Interactable());

    button->OnClick();
    // The tap is dropped completely: it starts no video and gives no answer, so the journal has a
    // single "yes" once the first video ends.
    button->OnClick();
    EXPECT_EQ(ads->shownFor.size(), 1u) << "the second tap comes while the video plays";
    EXPECT_TRUE(strategy.IsLockedByStrategy());
    EXPECT_EQ(started, std::vector<System::DateTime>{now});
    ads->Finish();
    EXPECT_EQ(journal, Strings{"yes"});
    EXPECT_FALSE(strategy.IsLockedByStrategy()) << "the video's answer releases the lock";
    EXPECT_FALSE(button->Interactable()) << "off until the next state update";
    // The lock and the interactable flag end at different times. The answer frees the lock at
    // once, but the button comes back after the queued show-video event has refreshed it.
    Tick(0.1);
    Tick(0.1);
    EXPECT_TRUE(button->Interactable()) << "its own show-video event refreshed it";

    journal.clear();
    notifications->shown.clear();
    ads->rewarded = false;
    ads->reason = AdFailReason::NoAdsToShow;
    button->OnClick();
    ads->Finish();
    EXPECT_EQ(journal, Strings{"no"});
    EXPECT_EQ(notifications->shown, Strings{"[SYS015]@2"});
    // The button is unlocked but not interactable. The tap is answered with "no" at once and no
    // third video starts, so shownFor stays at 2.
    button->OnClick();
    EXPECT_EQ(journal, (Strings{"no", "no"})) << "a tap on the switched-off button reaches the action with false";
    EXPECT_EQ(ads->shownFor.size(), 2u);
}

TEST_F(BuyStrategiesTest, AVideoOnAKitButtonWaitsForTheNextAdAndWithoutPlacementStaysOff) {
    // The ad limit is set before Init, so the first evaluation already finds the button waiting.
    ads->nextAd = now + TimeSpan::FromSeconds(30.0);
    auto* button = MakeKitButton();
    VideoAdUXLibButtonStrategy waiting(Video(presentation, AdPlacementId::ConsumableFuel, now));
    waiting.Init(*button, NoteAnswer());
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(button->Text->Text(), "") << "no countdown, no double mark";
    Tick(20.0);
    EXPECT_FALSE(button->Interactable());
    // Together with the 20 seconds before, 31 have passed, one more than the 30 to the next ad. No
    // event is sent here, so the strategy has scheduled the new evaluation itself.
    Tick(11.0);
    EXPECT_TRUE(button->Interactable()) << "re-evaluated once the next ad may be shown";

    auto* none = MakeKitButton();
    // An ad could be shown by now and the start time is reached, so the absent placement alone
    // keeps this button off, even after the ad event.
    VideoAdUXLibButtonStrategy withoutPlacement(Video(presentation, AdPlacementId::None, now));
    withoutPlacement.Init(*none, NoteAnswer());
    EXPECT_FALSE(none->Interactable());
    presentation->EventAggregator()->TriggerAsync(Game::Presentation::Managers::AdEvents::OnAdAvailable{true});
    Tick(0.1);
    Tick(0.1);
    EXPECT_FALSE(none->Interactable()) << "it listens to nothing";
}

} // namespace
