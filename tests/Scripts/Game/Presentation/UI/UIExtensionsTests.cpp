/*
 * Checks the helpers that attach listeners to widgets and put items into images and texts. The
 * listener tests bind methods of a plain recorder and raise the events by hand, to see who is
 * still called after a listener was replaced. The item tests start the application over the
 * fixture definitions with an asset manager that only records, then read back which image was
 * asked to show which item. Their start-up order matters: assets and clock are set first,
 * definitions and data are loaded next, and a tick then lets the presentation take over the
 * definitions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Common/ItemExtensions.h"
#include "Scripts/Game/Presentation/UI/Common/UIExtensions.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Game::Presentation::ItemExtensions;
using Game::Presentation::UIExtensions;

// --- Listener setters --------------------------------------------------------------------------

struct Recorder {
    void OnBool(bool value) { bools.push_back(value); }
    void OnText(const std::string& value) { texts.push_back(value); }
    // The prefix tells this listener's calls apart from those of OnText, since both write to the
    // same list.
    void OnTextAgain(const std::string& value) { texts.push_back("again " + value); }
    void OnScroll(Engine::Vector2 value) { scrolls.push_back(value); }
    std::vector<bool> bools;
    std::vector<std::string> texts;
    std::vector<Engine::Vector2> scrolls;
};

struct FakeLayout {
    Engine::ScrollRect* scroll = nullptr;
    Engine::ScrollRect* ScrollRect() const { return scroll; }
};

class ListenerSettersTest : public TestSupport::EngineTest {};

TEST_F(ListenerSettersTest, EachSetterReplacesTheRunTimeListenersAndKeepsTheConfiguredOnes) {
    Recorder configured, first, second;
    auto* toggle = Engine::SceneObject::Create("Toggle")->AddComponent<Engine::Toggle>();
    // A persistent listener stands for one configured on the widget itself, which the setters must
    // leave in place.
    toggle->OnValueChanged().AddPersistentListener(
        Engine::ListenerEvent<bool>::Listener::Bind<&Recorder::OnBool>(&configured));
    UIExtensions::SetOnChangedListener(*toggle, Engine::ListenerEvent<bool>::Listener::Bind<&Recorder::OnBool>(&first));
    // Set on the same event as the line before, so it takes the place of the first recorder, which
    // must then hear nothing.
    UIExtensions::SetOnChangedListener(*toggle,
                                       Engine::ListenerEvent<bool>::Listener::Bind<&Recorder::OnBool>(&second));
    toggle->OnValueChanged().Invoke(true);
    EXPECT_EQ(configured.bools, std::vector<bool>{true});
    EXPECT_TRUE(first.bools.empty());
    EXPECT_EQ(second.bools, std::vector<bool>{true});

    using TextListener = Engine::ListenerEvent<const std::string&>::Listener;
    auto* input = Engine::SceneObject::Create("Input")->AddComponent<Engine::InputField>();
    // Change and submit are separate events. Replacing the submit listener leaves the change
    // listener alone, so "a" arrives plain and "b" arrives once, with the prefix.
    UIExtensions::SetOnChangedListener(*input, TextListener::Bind<&Recorder::OnText>(&first));
    UIExtensions::SetOnSubmittedListener(*input, TextListener::Bind<&Recorder::OnText>(&first));
    UIExtensions::SetOnSubmittedListener(*input, TextListener::Bind<&Recorder::OnTextAgain>(&first));
    input->OnValueChanged().Invoke("a");
    input->OnSubmit().Invoke("b");
    EXPECT_EQ(first.texts, (std::vector<std::string>{"a", "again b"}));

    using ScrollListener = Engine::ListenerEvent<Engine::Vector2>::Listener;
    FakeLayout layout{Engine::SceneObject::Create("Scroll")->AddComponent<Engine::ScrollRect>()};
    // The first recorder is set on the scroll rect directly and the second through the layout.
    // Both calls reach the same event, so the second one wins.
    UIExtensions::SetOnValueChangedListener(*layout.scroll, ScrollListener::Bind<&Recorder::OnScroll>(&first));
    UIExtensions::SetOnScrollListener(layout, ScrollListener::Bind<&Recorder::OnScroll>(&second));
    layout.scroll->OnValueChanged().Invoke(Engine::Vector2(0.0F, 0.5F));
    EXPECT_TRUE(first.scrolls.empty());
    EXPECT_EQ(second.scrolls, std::vector<Engine::Vector2>{Engine::Vector2(0.0F, 0.5F)});

    FakeLayout none;
    // A layout without a scroll rect is not skipped silently; the caller gets an exception.
    EXPECT_THROW(UIExtensions::SetOnScrollListener(none, ScrollListener::Bind<&Recorder::OnScroll>(&first)),
                 System::NullReferenceException);
}

// --- Items into images -------------------------------------------------------------------------

class RecordingAssets final : public Game::Presentation::IAssetManager {
public:
    // Requests by sprite name are dropped without a record, so the list counts only the requests
    // made with an item.
    void LoadSprite(Engine::Image*, const std::string&, bool) override {}
    void LoadSprite(Engine::Image* image, const Item& item, Game::Presentation::ItemVisualData& visualData) override {
        // The item is stored by value, so it can be checked after the caller's temporary is gone;
        // the image is only a pointer to compare.
        loads.emplace_back(image, item);
        // The caller gets empty visual data back, as no sprite is really looked up.
        visualData = {};
    }
    std::vector<std::pair<Engine::Image*, Item>> loads;
};

// The running presentation over the fixture definitions, with a recording asset manager.
class ItemVisualsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        auto& model = app->GetContext<Game::Model::GameModelContext>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        // Set before the presentation is initialized below, so the sprite requests of the tests go
        // to the recorder.
        presentation->SetAssets(assets);
        // A fixed server time keeps the results from depending on when the tests run.
        model.SetServerTimeSource([] { return System::DateTime(2026, 5, 1, 12, 0, 0, System::DateTimeKind::Utc); });
        model.LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        Game::Model::InitialData data(Game::Model::GameModels());
        // A successful answer with an empty data list is enough for LoadData to accept it, so no
        // model state has to be supplied.
        data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": []})")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        ASSERT_TRUE(model.LoadData(data));
        // The event is triggered asynchronously, so a tick has to run before the presentation has
        // its definitions. The last ASSERT stops a test early if that did not happen.
        model.EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{&model});
        app->TickUpdate();
        ASSERT_NE(presentation->Definitions(), nullptr);
    }
    void TearDown() override {
        // The application is disposed and released while the engine fixture still stands, so the
        // base TearDown has to come last.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    Engine::Image* MakeImage(const char* name) {
        return Engine::SceneObject::Create(name)->AddComponent<Engine::Image>();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    // The fixture keeps its own share, so the recorded loads stay readable whatever the
    // presentation does with its copy.
    std::shared_ptr<RecordingAssets> assets = std::make_shared<RecordingAssets>();
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
};

TEST_F(ItemVisualsTest, SetItemShowsTheMaterialIconAndItsAmountInTheGamesFormat) {
    auto* object = Engine::SceneObject::Create("Price");
    auto* imageText = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    imageText->Image = Engine::Ref<Engine::Image>(MakeImage("Icon"));
    imageText->Text = Engine::Ref<Engine::TextComponent>(object->AddComponent<Engine::TextComponent>());
    // The one call fills both parts: the item goes to the asset manager together with the icon,
    // and 12500 is written with a space between the thousands.
    UIExtensions::SetItem(*imageText, Item(ItemCategoryEnum::material, "fuel", 12500), *presentation);
    ASSERT_EQ(assets->loads.size(), 1U);
    EXPECT_EQ(assets->loads[0].first, imageText->Image.Get());
    EXPECT_EQ(assets->loads[0].second.Id, ItemCategoryEnum::material);
    EXPECT_EQ(assets->loads[0].second.Value, "fuel");
    EXPECT_EQ(imageText->Text->Text(), "12 500");

    // An unknown material throws before a sprite is requested, so the count of loads below stays
    // at one.
    EXPECT_THROW(
        UIExtensions::SetItem(*imageText, Item(ItemCategoryEnum::material, "no_such_material", 1), *presentation),
        Definitions::DefinitionNotFoundException);
    EXPECT_EQ(assets->loads.size(), 1U);
}

TEST_F(ItemVisualsTest, RewardVisualsKeepASkippedMaterialsSlotAndHideTheImagesBeyondTheReward) {
    Engine::Image* first = MakeImage("Image 1");
    Engine::Image* second = MakeImage("Image 2");
    Engine::Image* third = MakeImage("Image 3");
    // Hidden beforehand to show that an image which receives an item is switched on.
    second->SceneObject()->SetActive(false);
    const Game::Model::ValueObjects::ItemCollectionVO reward(std::vector<Item>{
        Item(ItemCategoryEnum::material, "fuel", 10), Item(ItemCategoryEnum::locomotive, "loco_1", 1)});
    // The false argument leaves materials out, but the skipped fuel still uses up the first slot.
    // loco_1 therefore goes to the second image, and the third, beyond the two items, is hidden.
    ItemExtensions::SetRewardVisuals({first, second, third}, reward, false, *presentation);
    ASSERT_EQ(assets->loads.size(), 1U);
    EXPECT_EQ(assets->loads[0].first, second);
    EXPECT_EQ(assets->loads[0].second.Value, "loco_1");
    EXPECT_TRUE(first->SceneObject()->ActiveSelf()) << "untouched";
    EXPECT_TRUE(second->SceneObject()->ActiveSelf());
    EXPECT_FALSE(third->SceneObject()->ActiveSelf());

    // With materials included both items are requested, so the total grows from one to 1 + 2 = 3.
    ItemExtensions::SetRewardVisuals({first, second}, reward, true, *presentation);
    EXPECT_EQ(assets->loads.size(), 3U);
    // For an empty reward both images lie beyond its end, so they are hidden even though the call
    // before had filled them.
    ItemExtensions::SetRewardVisuals({first, second}, Game::Model::ValueObjects::ItemCollectionVO(), true,
                                     *presentation);
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    EXPECT_FALSE(second->SceneObject()->ActiveSelf());
    EXPECT_FALSE(ItemExtensions::HasPopulation(Item(ItemCategoryEnum::material, "fuel", 1), *presentation));
}

TEST_F(ItemVisualsTest, GetVisualsAsksTheItemPresenterOverTheDefinitions) {
    // Nothing is loaded here; the name and the sprite id are returned as plain values, and the
    // amount of 3 shows in neither.
    const auto visuals = ItemExtensions::GetVisuals(Item(ItemCategoryEnum::material, "fuel", 3), *presentation);
    EXPECT_EQ(visuals.Name, "material_fuel");
    EXPECT_EQ(visuals.SpriteId, "icon_fuel");
}

} // namespace
} // namespace ScriptsTests
