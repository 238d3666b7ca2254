/*
 * Builds card widgets by hand on bare scene objects, feeds them job data through Init, invokes
 * their buttons and checks the resulting texts, states and calls. The fixture points the
 * presentation services at the loaded game model and a recording navigator, and its builder
 * helpers assign the parts a card would otherwise lack. Callbacks append to one shared string log,
 * so a test can check both which callback ran and in what order. A separate typed suite runs the
 * tap decision without widgets, once for each of two data types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/Managers/PresentationStandIns.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/MegaJobCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"

namespace {

namespace Ids = Game::Model::Identifiers;
using namespace Game::Presentation::SharedWidgets;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Strings = std::vector<std::string>;

// Shared scene and services for the card tests. Each test first builds a card with CargoCard,
// PassengerCard or inline code and then calls Init on it, because the card's parts have to be
// assigned before Init fills them. Cards hang under holder, the reward template under a separate
// inactive parent.
class PanelJobCardsTest : public Game::Model::Testing::RollingStockTest {
protected:
    // The base SetUp has to run first: the lines after it already use app and context. The
    // services must be filled before a test creates and initialises a card, since the expected
    // texts and amounts come from the model behind them.
    void SetUp() override {
        RollingStockTest::SetUp();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        LoadRoad();
        auto& services = presentation->Services();
        services.EventAggregator = context->EventAggregator();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        // Reads now at each call instead of capturing its value, so a later change to now reaches
        // the cards.
        services.ServerTime = [this] { return now; };
        services.JobModel = &Jobs();
        services.ScreenNavigatorManager = &navigator;
        holder = Engine::SceneObject::Create("Cards");
        auto* templates = Engine::SceneObject::Create("Templates");
        // Switching off the parent leaves the template's own active flag alone while keeping it
        // out of the visible scene.
        templates->SetActive(false);
        rewardTemplate = Basic("Reward", templates->Transform());
    }

    static Engine::TextComponent* Label(const std::string& name, Engine::Transform* parent) {
        return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent))->AddComponent<Engine::TextComponent>();
    }
    // Text and Image live on the same object as the component, so a test that finds the component
    // through GetComponent can reach both through its fields.
    static UXLibBasicComponent* Basic(const std::string& name, Engine::Transform* parent) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent));
        auto* component = object->AddComponent<UXLibBasicComponent>();
        component->Text = Engine::Ref(object->AddComponent<Engine::TextComponent>());
        component->Image = Engine::Ref(object->AddComponent<Engine::Image>());
        return component;
    }
    // Wires two layers: the library button and the engine button it wraps, both on one object.
    // Tests trigger this one with OnClick() directly, whereas a plain engine button exposes an
    // event that needs Invoke().
    static UXLibButton* Button(const std::string& name, Engine::Transform* parent) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent));
        auto* button = object->AddComponent<UXLibButton>();
        button->Button = Engine::Ref(object->AddComponent<Engine::Button>());
        button->Text = Engine::Ref(object->AddComponent<Engine::TextComponent>());
        return button;
    }
    // Builds a bar whose Image reports progress as a fill amount and whose first sub-component is
    // a text named "Label". The passenger test reads that text as SubComponents[0], so anything
    // added ahead of it would shift the index.
    static Quarrowe::Common::UxLibrary::UXLibProgressBar* Bar(Engine::Transform* parent) {
        auto* object = Engine::SceneObject::Create("Bar", Engine::Ref<Engine::Transform>(parent));
        auto* bar = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
        auto* fill = object->AddComponent<Engine::Image>();
        fill->SetType(Engine::Image::Type::Filled);
        bar->Image = Engine::Ref(fill);
        auto* label = Label("Label", object->Transform());
        bar->SubComponents.push_back({"Label", {}, {}, Engine::Ref(label)});
        return bar;
    }
    // Common part of the cargo and passenger cards. T must be a component with _cardButton and
    // _actionButton fields. The body button gets its own child object, so hiding it, as a
    // passenger card without a dispatch action does, leaves the card object itself active. Parts
    // specific to T remain for the caller to assign.
    template <class T>
    T* Card(const std::string& name) {
        auto* card = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(holder->Transform()))->AddComponent<T>();
        Engine::Transform* under = card->SceneObject()->Transform();
        card->_cardButton = Engine::Ref(Engine::SceneObject::Create("Body", Engine::Ref<Engine::Transform>(under))
                                            ->AddComponent<Engine::Button>());
        card->_actionButton = Engine::Ref(Button("Action", under));
        return card;
    }
    // Adds the parts a cargo card writes to on top of those from Card. Several cards may be built
    // in one test; they become siblings under holder and share only the reward template.
    CargoJobCardBehaviour* CargoCard() {
        auto* card = Card<CargoJobCardBehaviour>("Cargo");
        Engine::Transform* under = card->SceneObject()->Transform();
        card->_locationNameText = Engine::Ref(Label("Location", under));
        card->_jobLineText = Engine::Ref(Label("Line", under));
        card->_jobLineProgressText = Engine::Ref(Label("LineProgress", under));
        card->_enRouteText = Engine::Ref(Label("EnRoute", under));
        card->_progressBar = Engine::Ref(Bar(under));
        card->_requiredMaterial = Engine::Ref(Engine::SceneObject::Create("Required", Engine::Ref<Engine::Transform>(under))
                                                  ->AddComponent<RequirementItemBehaviour>());
        card->_warehouseStatus = Engine::Ref(Basic("Warehouse", under));
        card->DEBUG_Text = Engine::Ref(Label("Debug", under));
        card->_rewardTemplate = Engine::Ref(rewardTemplate);
        // Rewards get a container of their own, so its child count equals the number of reward
        // entries shown and isn't mixed with the card's labels.
        card->_rewardContent = Engine::Ref(Engine::SceneObject::Create("Rewards", Engine::Ref<Engine::Transform>(under))->Transform());
        return card;
    }
    PassengersJobCardBehaviour* PassengerCard() {
        auto* card = Card<PassengersJobCardBehaviour>("Passengers");
        Engine::Transform* under = card->SceneObject()->Transform();
        card->_progressBar = Engine::Ref(Bar(under));
        card->_destinationName = Engine::Ref(Label("Destination", under));
        card->_locationNameText = Engine::Ref(Label("Region", under));
        card->_progressAmount = Engine::Ref(Label("Line", under));
        return card;
    }
    // Makes a job with the given total and with current as the amount still to be sent: total 100
    // and current 40 show as 60% done, and current 0 means everything is on its way. Only the
    // exact id "job_passengers" gets the passenger material; any other id gets coal. Rewards stay
    // empty unless the test sets them.
    static Game::Model::Job::JobData Job(const std::string& id, int total, int current) {
        Game::Model::Job::JobData job;
        job.DefinitionId = Ids::JobId(id);
        job.MaterialProgress.DefinitionId = Ids::MaterialId(id == "job_passengers" ? "passenger" : "coal");
        job.MaterialProgress.TotalAmount = total;
        job.MaterialProgress.CurrentAmount = current;
        return job;
    }
    // Logs the job id and the warn flag as one string, such as "dispatch job_coal_1 warn", so a
    // single comparison covers both arguments. The lambda captures the fixture, so it must not be
    // called after the test ends.
    JobCardBehaviour::ClickCallback Dispatch() {
        return [this](const Game::Model::Job::JobData& job, bool warn) {
            calls.push_back("dispatch " + job.DefinitionId.Id() + (warn ? " warn" : ""));
        };
    }
    // Plays the part of the card's owner: it logs the request and then selects the card. Without
    // the Select call the card would stay unselected and a second tap would log "select" again.
    JobCardBehaviour::SelectCallback Selecting() {
        return [this](ICard& card) {
            calls.push_back("select");
            card.Select();
        };
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
    Engine::SceneObject* holder = nullptr;
    UXLibBasicComponent* rewardTemplate = nullptr;
    // Filled by both callbacks in call order; tests compare the whole list, so an unexpected extra
    // call fails them too.
    Strings calls;
    PresentationStandIns::Navigator navigator;
};

TEST_F(PanelJobCardsTest, ASelectedCardIgnoresBodyTapsAndOnlyItsActionButtonDispatches) {
    CargoJobCardBehaviour* card = CargoCard();
    // The third argument turns on the separate action button, and the fourth is the callback an
    // unselected card uses to ask for selection.
    card->Init(Job("job_coal_1", 100, 40), Dispatch(), true, Selecting());
    EXPECT_EQ(card->SelectionState(), "DeselectedImmediately");
    card->_cardButton->OnClick().Invoke();
    EXPECT_EQ(calls, (Strings{"select"})) << "an unselected card asks its owner to select it";
    EXPECT_EQ(card->SelectionState(), "Selected");
    card->_cardButton->OnClick().Invoke();
    EXPECT_EQ(calls, (Strings{"select"})) << "a second tap changes nothing";
    card->_actionButton->OnClick();
    // The earlier "select" entry is still in the log, so this also shows that the action button
    // adds a dispatch and no further selection.
    EXPECT_EQ(calls, (Strings{"select", "dispatch job_coal_1 warn"}));
}

TEST_F(PanelJobCardsTest, WithoutTheActionButtonTheBodyDispatches) {
    CargoJobCardBehaviour* card = CargoCard();
    // With the action button off, no select callback is needed, so an empty one is passed and the
    // body tap goes straight to dispatch.
    card->Init(Job("job_coal_1", 100, 40), Dispatch(), false, {});
    card->_actionButton->OnClick();
    EXPECT_TRUE(calls.empty()) << "the action button is not wired";
    card->_cardButton->OnClick().Invoke();
    EXPECT_EQ(calls, (Strings{"dispatch job_coal_1 warn"}));
}

// Both cards have the same total of 100 and differ only in the amount left, 40 against 0, which is
// what switches the progress state.
TEST_F(PanelJobCardsTest, ACargoCardShowsProgressOrTheEnRouteLookWhenEverythingIsSent) {
    // Stock is set before Init, which puts it in the warehouse text with a space between
    // thousands: 1234 becomes "1 234".
    Economy().stock["coal"] = 1234;
    CargoJobCardBehaviour* open = CargoCard();
    open->Init(Job("job_coal_1", 100, 40), Dispatch(), true, Selecting());
    EXPECT_EQ(open->ProgressState(), "Default");
    EXPECT_EQ(open->_requiredMaterial->Item().Amount, 40);
    // 40 of 100 are left, so (100 - 40) / 100 gives 0.6.
    EXPECT_EQ(open->_progressBar->Image->FillAmount(), 0.6F);
    EXPECT_EQ(open->_actionButton->Text->Text(), "GUI093");
    EXPECT_EQ(open->_warehouseStatus->Text->Text(), "1 234");
    EXPECT_EQ(open->_locationNameText->Text(), "job_coal_1_name");
    EXPECT_EQ(open->_jobLineProgressText->Text(), "") << "a job outside a line";
    EXPECT_EQ(open->TypeState(), "Era");

    CargoJobCardBehaviour* sent = CargoCard();
    // Nothing is left to send, so the bar is full. The required item then switches to the total of
    // 100, as the remaining amount would read 0.
    sent->Init(Job("job_coal_1", 100, 0), Dispatch(), true, Selecting());
    EXPECT_EQ(sent->ProgressState(), "EnRoute");
    EXPECT_EQ(sent->_requiredMaterial->Item().Amount, 100) << "the job's whole amount";
    EXPECT_EQ(sent->_progressBar->Image->FillAmount(), 1.0F);
    EXPECT_EQ(sent->_enRouteText->Text(), "GUI226");
    EXPECT_EQ(sent->_actionButton->Text->Text(), "GUI296");
}

TEST_F(PanelJobCardsTest, AStoryJobShowsItsPlaceInTheLine) {
    CargoJobCardBehaviour* card = CargoCard();
    card->Init(Job("job_story_1", 10, 10), Dispatch(), true, Selecting());
    EXPECT_EQ(card->_jobLineProgressText->Text(), "2/1");
}

// A reduction of 0.25 turns 1000 money into 1000 * (1 - 0.25) = 750, while 1000 coal keeps its
// amount and its colour.
TEST_F(PanelJobCardsTest, MoneyRewardsShowTheReducedAmountInTheWarningColourWhileTheReductionIsOn) {
    Economy().moneyReductionActive = true;
    Economy().moneyReduction = 0.25F;
    Game::Model::Job::JobData job = Job("job_coal_1", 100, 40);
    auto items = std::make_shared<std::vector<Game::Model::ValueObjects::Item>>();
    items->emplace_back(::Definitions::ItemCategoryEnum::material, "money", 1000);
    items->emplace_back(::Definitions::ItemCategoryEnum::material, "coal", 1000);
    // This third item gets no entry in the reward container, hence two children for three items;
    // it shows up as "VISUAL" in the debug text instead.
    items->emplace_back(::Definitions::ItemCategoryEnum::location_visual_upgrade, "upgrade", 1);
    job.Rewards.SetItems(items);
    CargoJobCardBehaviour* card = CargoCard();
    card->Init(job, Dispatch(), true, Selecting());
    Engine::Transform* rewards = card->_rewardContent.Get();
    ASSERT_EQ(rewards->ChildCount(), 2);
    // Children follow the order of the items, money first and coal second.
    auto* money = rewards->GetChild(0)->SceneObject()->GetComponent<UXLibBasicComponent>();
    auto* coal = rewards->GetChild(1)->SceneObject()->GetComponent<UXLibBasicComponent>();
    EXPECT_EQ(money->Text->Text(), "750");
    EXPECT_EQ(money->Text->Color(), Engine::Color32(Game::Presentation::Colors::Warning));
    EXPECT_EQ(coal->Text->Text(), "1 000");
    EXPECT_NE(coal->Text->Color(), Engine::Color32(Game::Presentation::Colors::Warning));
    EXPECT_EQ(card->DEBUG_Text->Text(), "VISUAL");
}

TEST_F(PanelJobCardsTest, APassengerCardWithNobodyLeftCannotBeTappedInThePassengerStep) {
    PassengersJobCardBehaviour* card = PassengerCard();
    // Zero passengers left and no action button: the body button would be the way to dispatch, so
    // it is made non-interactable. The action button's text is still filled in.
    card->Init(Job("job_passengers", 50, 0), Dispatch(), false, {});
    EXPECT_FALSE(card->_cardButton->Interactable());
    EXPECT_EQ(card->_progressBar->SubComponents[0].Text->Text(), "GUI226");
    EXPECT_EQ(card->_actionButton->Text->Text(), "GUI117");

    // Same job with 20 left: the button works again and the remaining number is appended to the
    // bar's text.
    PassengersJobCardBehaviour* waiting = PassengerCard();
    waiting->Init(Job("job_passengers", 50, 20), Dispatch(), false, {});
    EXPECT_TRUE(waiting->_cardButton->Interactable());
    EXPECT_EQ(waiting->_progressBar->SubComponents[0].Text->Text(), "GUI349 20");

    PassengersJobCardBehaviour* silent = PassengerCard();
    // An empty dispatch callback hides the button's whole object, even though 20 passengers are
    // left.
    silent->Init(Job("job_passengers", 50, 20), {}, false, {});
    EXPECT_FALSE(silent->_cardButton->SceneObject()->ActiveSelf()) << "no dispatch action: no card button";
}

TEST_F(PanelJobCardsTest, AReminderCardCountsItsLocationsAndFliesOnlyToARegionWithGraphics) {
    using Case = std::tuple<int, std::string>;
    // One location and several use different texts; 1 and 3 stand for the two cases. Each pass
    // also taps its card, and the journal check after the loop covers both taps.
    for (const auto& [count, text] : {Case{1, "GUI432"}, Case{3, "GUI433"}}) {
        SCOPED_TRACE(count);
        auto* card = Engine::SceneObject::Create("Reminder", Engine::Ref<Engine::Transform>(holder->Transform()))
                         ->AddComponent<MapJobsReminderCardBehaviour>();
        Engine::Transform* under = card->SceneObject()->Transform();
        card->_cardButton = Engine::Ref(Engine::SceneObject::Create("Body", Engine::Ref<Engine::Transform>(under))
                                            ->AddComponent<Engine::Button>());
        card->_infoText = Engine::Ref(Label("Info", under));
        card->_locationNameText = Engine::Ref(Label("Name", under));
        card->Init(Ids::RegionId("region_1"), count);
        EXPECT_EQ(card->_infoText->Text(), text);
        card->_cardButton->OnClick().Invoke();
    }
    EXPECT_TRUE(navigator.journal.empty()) << "region_1 has no graphics";

    // The info and name labels are left unassigned here, so Init also has to cope with a reminder
    // card that has only its button.
    auto* card = Engine::SceneObject::Create("Reminder", Engine::Ref<Engine::Transform>(holder->Transform()))
                     ->AddComponent<MapJobsReminderCardBehaviour>();
    card->_cardButton = Engine::Ref(Engine::SceneObject::Create("Body", Engine::Ref<Engine::Transform>(
                                                                            card->SceneObject()->Transform()))
                                        ->AddComponent<Engine::Button>());
    card->Init(Ids::RegionId("region_3"), 2);
    card->_cardButton->OnClick().Invoke();
    // Exactly one entry: the tap navigates once, and Init alone doesn't navigate.
    EXPECT_EQ(navigator.journal, (Strings{"region region_3"}));
}

// The tap both job cards and the mega job card run, over each one's data: with an action button an
// unselected card asks to be selected and a selected one does nothing; without, its data is clicked.
template <class TData>
class CardTapTest : public ::testing::Test {
protected:
    // Selection does nothing here, because the tap function gets the selected state as an argument
    // and the test only needs the card's address.
    struct Stub final : ICard {
        void Select() override {}
        void Deselect() override {}
        void SelectImmediately() override {}
        void DeselectImmediately() override {}
    };
    Stub card;
    TData data{};
    Strings calls;
    // Compares addresses, so passing on a different card logs "?" and fails the test.
    std::function<void(ICard&)> onSelect = [this](ICard& tapped) { calls.push_back(&tapped == &card ? "select" : "?"); };
    // Also compares addresses: the callback must receive the very data object that was handed in,
    // not a copy.
    std::function<void(const TData&, bool)> onClick = [this](const TData& clicked, bool warn) {
        calls.push_back(std::string(&clicked == &data ? "click" : "?") + (warn ? " warn" : ""));
    };
};

using CardData = ::testing::Types<Game::Model::Job::JobData, MegaJobCardBehaviour::MegaJobRecord>;
// Runs every test of the suite once per listed type, with TypeParam as that type.
TYPED_TEST_SUITE(CardTapTest, CardData);

TYPED_TEST(CardTapTest, AnActionCardAsksToBeSelectedUnlessItIsAndAPlainCardClicksItsData) {
    struct Case {
        bool usesActionButton;
        bool isSelected;
        bool withSelect;
        Strings calls;
    };
    // Read the flags as action button, selected, select callback given. The third case has an
    // unselected card with no select callback and expects silence; the last two show that without
    // an action button the selected flag makes no difference.
    for (const Case& c : {Case{true, false, true, {"select"}}, Case{true, true, true, {}}, Case{true, false, false, {}},
                          Case{false, false, true, {"click warn"}}, Case{false, true, true, {"click warn"}}}) {
        SCOPED_TRACE(::testing::Message() << c.usesActionButton << c.isSelected << c.withSelect);
        // The log outlives a pass of the loop, so entries from the case before would otherwise
        // count against this one.
        this->calls.clear();
        TapSelectableCard(this->card, c.usesActionButton, c.isSelected,
                          c.withSelect ? this->onSelect : std::function<void(ICard&)>(), this->onClick, this->data);
        EXPECT_EQ(this->calls, c.calls);
    }
    this->calls.clear();
    // Calling an empty std::function throws, so this passes only if ClickCardData checks the
    // callback first.
    ClickCardData(std::function<void(const TypeParam&, bool)>(), this->data);
    EXPECT_TRUE(this->calls.empty()) << "no callback, no click";
}

} // namespace
