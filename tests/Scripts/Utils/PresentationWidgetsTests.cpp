/*
 * Drives small UI helpers (popup buttons, the disabled-button hint, localized button text, corner
 * gradients and image-text pairs) against fake services. The fixture puts the fakes into a
 * PresentationContext, injects it as the shared context and keeps its own pointers to those that
 * record calls. A test builds scene objects, triggers a click or a setter, then reads what the
 * fakes recorded or what the components now show. Several cases remove the context halfway to find
 * out when a helper looks it up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Math/Color32.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Utils/GradientEffects.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Utils/ButtonExtensions.h"
#include "Scripts/Utils/DisabledButtonCallback.h"
#include "Scripts/Utils/GradientExtensions.h"
#include "Scripts/Utils/ImageTextPair.h"
#include "Scripts/Utils/OpenPopupButtonBehaviour.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using Game::Model::ValueObjects::Item;
using Game::Presentation::PresentationContext;
using Quarrowe::Common::Popups::PopupOptions;
using Quarrowe::Common::Utils::Referencable::ReferencablePopup;

// Serves only as a distinct type by which the popup is identified.
struct ShopPopupParameters {};

// Records open requests in order and opens nothing. The remaining queries give fixed answers that
// describe an empty popup stack.
class FakePopupManager : public Quarrowe::Common::Popups::IPopupManager {
public:
    struct Call {
        std::type_index type;
        // Not owned: the caller's pointer is kept as it was passed.
        const Quarrowe::Common::Popups::PopupMetadata* metadata;
        PopupOptions options;
    };
    void OpenByType(const std::type_index& popupType, const Quarrowe::Common::Popups::PopupMetadata* metadata,
                    PopupOptions options) override {
        calls.push_back({popupType, metadata, options});
    }
    // Stores the type held inside the any, with null metadata. Such an entry looks the same as one
    // from OpenByType called without metadata.
    void OpenWithParameters(std::any parameters, PopupOptions options) override {
        calls.push_back({parameters.type(), nullptr, options});
    }
    Quarrowe::Common::Popups::IPopup* Peek() const override { return nullptr; }
    bool IsEmpty() const override { return true; }
    bool HandleBackButton() override { return false; }
    bool IsVisible(std::string_view, int) const override { return false; }
    Quarrowe::Common::Popups::IPopup* Find(const std::function<bool(const Quarrowe::Common::Popups::IPopup&)>&,
                                           int) const override {
        return nullptr;
    }
    std::vector<Call> calls;
};

// Keeps the two ways of showing text in separate lists, so a test can tell which one was used.
// Texts are copied into strings because a string_view may not outlive the call.
class FakeNotifications : public Game::Presentation::INotificationManager {
public:
    void ShowFloatingText(std::string_view text, float duration) override {
        shown.emplace_back(std::string(text), duration);
    }
    void ShowFloatingTextHere(std::string_view text, float duration) override {
        shownHere.emplace_back(std::string(text), duration);
    }
    std::vector<std::pair<std::string, float>> shown;
    std::vector<std::pair<std::string, float>> shownHere;
};

// Brackets mark a translated text: GUI_OK becomes <GUI_OK>, so a raw key cannot pass for its
// translation.
class FakeLocalization : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override { return "<" + std::string(key) + ">"; }
};

class FakeAssets : public Game::Presentation::IAssetManager {
public:
    // Sprites requested by name are ignored; only the item overload below is recorded.
    void LoadSprite(Engine::Image*, const std::string&, bool) override {}
    // Answers synchronously: the prepared answer goes out through visualData and its sprite onto
    // the image before the call returns. A null image is still recorded, but gets no sprite.
    void LoadSprite(Engine::Image* image, const Item& item, Game::Presentation::ItemVisualData& visualData) override {
        images.push_back(image);
        items.push_back(item);
        visualData = answer;
        if (image != nullptr) image->SetSprite(answer.Sprite);
    }
    // Has to be filled in before the call under test, since it is copied out during LoadSprite.
    Game::Presentation::ItemVisualData answer;
    std::vector<Engine::Image*> images;
    std::vector<Item> items;
};

class FakeButtonBehaviour : public Game::Presentation::IButtonBehaviour {
public:
    void SetContent(std::string_view text) override { content = std::string(text); }
    // Stays nullopt until SetContent is called, which keeps "never called" apart from an empty
    // text.
    std::optional<std::string> content;
};

using PresentationBehaviour = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>;

// A presentation context with fake services, bound as the scene components' context.
class PresentationWidgetsTest : public TestSupport::EngineTest {
public:
    // Public because a test class derived from the fixture may not take the address of a protected
    // member through the base class name.
    void CountClick() { ++clicks; }

protected:
    // The engine is set up first and the context is injected last, once its services are in place.
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<PresentationContext>();
        context->SetNewPopups(popups);
        context->SetNotifications(notifications);
        context->SetLocalization(std::make_shared<FakeLocalization>());
        context->SetAssets(assets);
        PresentationBehaviour::Inject(context);
    }
    void TearDown() override {
        // Unbinds the shared context before the engine goes down, so the next test does not start
        // with this one's fakes.
        PresentationBehaviour::Inject(nullptr);
        EngineTest::TearDown();
    }

    // Shared with the context, so the records stay readable even after a test injects null.
    // GoogleTest builds a new fixture for each test, so the records start empty.
    std::shared_ptr<FakePopupManager> popups = std::make_shared<FakePopupManager>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<PresentationContext> context;
    int clicks = 0;
};

// --- PresentationContext services ------------------------------------------------------------

TEST_F(PresentationWidgetsTest, AServiceThatIsNotSetIsANullReference) {
    // Getters throw instead of returning null, so callers need no check of their own. Dispose
    // brings a filled context back to that state, at least for the popups.
    PresentationContext bare;
    EXPECT_THROW(bare.NewPopups(), System::NullReferenceException);
    EXPECT_THROW(bare.Notifications(), System::NullReferenceException);
    EXPECT_THROW(bare.Assets(), System::NullReferenceException);
    EXPECT_THROW(bare.Localization(), System::NullReferenceException);
    context->Dispose();
    EXPECT_THROW(context->NewPopups(), System::NullReferenceException);
}

// --- OpenPopupButtonBehaviour ----------------------------------------------------------------

TEST_F(PresentationWidgetsTest, OpenPopupButtonReplacesCodeListenersAndOpensThePopupByType) {
    // The same counter is attached twice, once as a persistent listener and once from code. A
    // count of 1 after the click therefore means that one of them was removed; 2 would mean both
    // survived, 0 that both were lost.
    auto* object = Engine::SceneObject::Create("ShopButton");
    auto* button = object->AddComponent<Engine::Button>();
    button->OnClick().AddPersistentListener(
        Engine::Button::ButtonClickedEvent::Listener::Bind<&PresentationWidgetsTest::CountClick>(this));
    button->OnClick().AddListener(
        Engine::Button::ButtonClickedEvent::Listener::Bind<&PresentationWidgetsTest::CountClick>(this));
    // Popup is assigned after AddComponent but before the frame runs, and the click below still
    // opens it, so the value is not fixed at the moment the component is added.
    object->AddComponent<Utils::OpenPopupButtonBehaviour>()->Popup = ReferencablePopup::Of<ShopPopupParameters>();
    RunFrame();

    ASSERT_TRUE(button->Click());
    // The persistent listener stays; the code-added one is gone.
    EXPECT_EQ(clicks, 1);
    // ASSERT and not EXPECT: the lines below index the first call, which must exist.
    ASSERT_EQ(popups->calls.size(), 1U);
    EXPECT_EQ(popups->calls[0].type, std::type_index(typeid(ShopPopupParameters)));
    EXPECT_EQ(popups->calls[0].metadata, nullptr);
    EXPECT_EQ(popups->calls[0].options, PopupOptions::None);
}

TEST_F(PresentationWidgetsTest, OpenPopupButtonWithoutAPopupLeavesTheButtonAlone) {
    auto* object = Engine::SceneObject::Create("ShopButton");
    auto* button = object->AddComponent<Engine::Button>();
    button->OnClick().AddListener(
        Engine::Button::ButtonClickedEvent::Listener::Bind<&PresentationWidgetsTest::CountClick>(this));
    // Popup is left unset. The code-added listener must then survive the frame, unlike in the
    // previous case, and the click must open nothing.
    object->AddComponent<Utils::OpenPopupButtonBehaviour>();
    RunFrame();

    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(popups->calls.empty());
}

TEST_F(PresentationWidgetsTest, OpenPopupButtonClickWithoutAContextIsANullReference) {
    auto* object = Engine::SceneObject::Create("ShopButton");
    auto* button = object->AddComponent<Engine::Button>();
    object->AddComponent<Utils::OpenPopupButtonBehaviour>()->Popup = ReferencablePopup::Of<ShopPopupParameters>();
    RunFrame();
    // Removed only after the frame has run with a valid context. The throw on Click shows that the
    // context is looked up at click time and not kept from start-up.
    PresentationBehaviour::Inject(nullptr);
    EXPECT_THROW(button->Click(), System::NullReferenceException);
}

// --- DisabledButtonCallback ------------------------------------------------------------------

TEST_F(PresentationWidgetsTest, DisabledButtonCallbackExplainsOnlyANonInteractableButton) {
    auto* object = Engine::SceneObject::Create("Upgrade");
    auto* button = object->AddComponent<Engine::Button>();
    // The field holds a localization key, not the text itself; the translated form is what arrives
    // at the notifications.
    object->AddComponent<Utils::DisabledButtonCallback>()->FloatingTextLocaToShow = "GUI165";

    // The pointer event is sent to the object instead of calling Button::Click, since the callback
    // must also react when the button refuses clicks. While the button is interactable, nothing is
    // shown.
    Engine::ExecutePointerClick(*object, Engine::PointerEventData{});
    EXPECT_TRUE(notifications->shown.empty());

    button->SetInteractable(false);
    Engine::ExecutePointerClick(*object, Engine::PointerEventData{});
    ASSERT_EQ(notifications->shown.size(), 1U);
    EXPECT_EQ(notifications->shown[0].first, "<GUI165>");
    EXPECT_FLOAT_EQ(notifications->shown[0].second, 2.0F);
}

TEST_F(PresentationWidgetsTest, DisabledButtonCallbackWithoutAButtonDoesNothing) {
    auto* object = Engine::SceneObject::Create("Label");
    object->AddComponent<Utils::DisabledButtonCallback>()->FloatingTextLocaToShow = "GUI165";
    // With no context, any attempt to show a text would throw. Not throwing proves that the
    // callback gives up on the missing button before it needs a service.
    PresentationBehaviour::Inject(nullptr);
    EXPECT_NO_THROW(Engine::ExecutePointerClick(*object, Engine::PointerEventData{}));
}

// --- ButtonExtensions ------------------------------------------------------------------------

TEST_F(PresentationWidgetsTest, SetContentLocalizedShowsTheTranslation) {
    FakeButtonBehaviour button;
    Utils::ButtonExtensions::SetContentLocalized(button, "GUI_OK");
    EXPECT_EQ(button.content, "<GUI_OK>");

    // The helper takes no context argument, so removing the injected one makes the translation
    // fail even though the button itself is valid.
    PresentationBehaviour::Inject(nullptr);
    EXPECT_THROW(Utils::ButtonExtensions::SetContentLocalized(button, "GUI_OK"), System::NullReferenceException);
}

// --- GradientExtensions ----------------------------------------------------------------------

TEST_F(PresentationWidgetsTest, SetColorsPutsEachCornerOfTheDataOnItsCorner) {
    auto* object = Engine::SceneObject::Create("Badge");
    object->AddComponent<Engine::Image>();
    auto* gradient = object->AddComponent<Quarrowe::Common::Utils::FourwayGradient>();
    // Four different colours, so swapped corners cannot go unnoticed. The last one is white with
    // alpha 0, which checks that alpha is carried along with the colour.
    const Engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), clear(1, 1, 1, 0);
    // The order of the data is top left, top right, bottom left, bottom right, matching the
    // vertices below.
    Utils::GradientExtensions::SetColors(*gradient, {red, green, blue, clear});

    std::vector<Engine::UIVertex> vertices(4);
    vertices[0].position = {0.0F, 10.0F, 0.0F};  // top left
    vertices[1].position = {10.0F, 10.0F, 0.0F}; // top right
    vertices[2].position = {0.0F, 0.0F, 0.0F};   // bottom left
    vertices[3].position = {10.0F, 0.0F, 0.0F};  // bottom right
    for (auto& vertex : vertices) vertex.color = Engine::Color32(255, 255, 255, 255);
    // Called directly on a hand-made quad, so the result does not depend on a canvas being drawn.
    gradient->ModifyVertices(vertices);

    EXPECT_EQ(vertices[0].color, Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(vertices[1].color, Engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(vertices[2].color, Engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(vertices[3].color, Engine::Color32(255, 255, 255, 0));
}

// --- ImageTextPair ---------------------------------------------------------------------------

class ImageTextPairTest : public PresentationWidgetsTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it starts the engine and injects the context before
        // scene objects are created.
        PresentationWidgetsTest::SetUp();
        // Image and text sit on separate objects, so SetActive has to switch two of them. The raw
        // pointers stay usable for checks after a test empties a field of the pair.
        image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
        text = Engine::SceneObject::Create("Caption")->AddComponent<Engine::TextComponent>();
        pair.Image = Engine::Ref<Engine::Image>(image);
        pair.Text = Engine::Ref<Engine::TextComponent>(text);
    }

    std::shared_ptr<const Engine::Sprite> sprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"coin"});
    Engine::Image* image = nullptr;
    Engine::TextComponent* text = nullptr;
    Utils::ImageTextPair pair;
};

// With a sprite given directly, a null text and an empty text both end up as a single space.
TEST_F(ImageTextPairTest, SetWithASpriteShowsASpaceForANullOrEmptyText) {
    struct Case {
        std::optional<std::string_view> text;
        const char* shown;
    };
    const Case cases[] = {{std::nullopt, " "}, {"", " "}, {"x 5", "x 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        pair.Set(sprite, c.text);
        EXPECT_EQ(image->Sprite(), sprite);
        EXPECT_EQ(text->Text(), c.shown);
    }
}

// The item overload treats null and empty differently. Null takes the description that came with
// the item's visuals, or an empty text if there is none either; "" is a deliberate choice and
// stays empty, even with a description at hand.
TEST_F(ImageTextPairTest, SetWithAnItemFallsBackToTheDescriptionOnlyForANullText) {
    struct Case {
        std::optional<std::string_view> text;
        std::optional<std::string> description;
        const char* shown;
    };
    const Case cases[] = {
        {std::nullopt, "Shiny coins", "Shiny coins"},
        {std::nullopt, std::nullopt, ""},
        {"", "Shiny coins", ""},
        {"120", "Shiny coins", "120"},
    };
    const Item item(Definitions::ItemCategoryEnum::material, "money", 120);
    // The fake hands this sprite to the image during the load, which is what the last check below
    // sees.
    assets->answer.Sprite = sprite;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        assets->answer.Description = c.description;
        pair.Set(item, *context, c.text);
        EXPECT_EQ(text->Text(), c.shown);
    }
    // One load for each of the four cases: the item's visuals are requested even when the caller
    // supplies a text, as with "120".
    ASSERT_EQ(assets->images.size(), 4U);
    EXPECT_EQ(assets->images[0], image);
    EXPECT_EQ(assets->items[0], item);
    EXPECT_EQ(image->Sprite(), sprite);
}

TEST_F(ImageTextPairTest, TrySetAndClearTouchOnlyThePartsThatArePresent) {
    // An empty reference stands for a part that is not there. Set insists on both parts, while
    // TrySet skips the missing one and still fills the other.
    pair.Text = {};
    EXPECT_THROW(pair.Set(sprite, "a"), System::NullReferenceException);
    pair.TrySet(sprite, "a");
    EXPECT_EQ(image->Sprite(), sprite);

    pair.Text = Engine::Ref<Engine::TextComponent>(text);
    pair.Image = {};
    pair.TrySet(sprite, "b");
    EXPECT_EQ(text->Text(), "b");
    // Clear also accepts a missing image, and it blanks the text to a single space, the same value
    // Set uses for no text.
    pair.Clear();
    EXPECT_EQ(text->Text(), " ");

    // With the image back in place, Clear removes its sprite as well.
    pair.Image = Engine::Ref<Engine::Image>(image);
    pair.Clear();
    EXPECT_EQ(image->Sprite(), nullptr);
}

// Activity is switched on the scene objects that carry the components, so both have to follow in
// both directions.
TEST_F(ImageTextPairTest, SetActiveSwitchesBothObjects) {
    pair.SetActive(false);
    EXPECT_FALSE(image->SceneObject()->ActiveSelf());
    EXPECT_FALSE(text->SceneObject()->ActiveSelf());
    pair.SetActive(true);
    EXPECT_TRUE(image->SceneObject()->ActiveSelf());
    EXPECT_TRUE(text->SceneObject()->ActiveSelf());
}

} // namespace
