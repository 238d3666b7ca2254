#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/ColorsUIStateManager.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateModules.h"
#include "System/Enum.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Color;
using Engine::Vector2;

enum class CardState : int { Locked = 0, Buy = 1 };
SYSTEM_ENUM(CardState, Locked, Buy)

// Records its entries and exits in a shared journal.
class JournalModule : public Engine::Cloneable<JournalModule, BaseUXLibUIStateModule> {
public:
    void Enter() override { journal->push_back("enter " + tag); }
    void Exit() override { journal->push_back("exit " + tag); }
    std::vector<std::string>* journal = nullptr;
    std::string tag;
};

class UIStatesTest : public TestSupport::UIRectTest {
protected:
    Engine::UIRect* Object(const char* name) { return AddChild(root, name, Vector2(1, 1)); }
    JournalModule* Module(const std::string& tag) {
        auto* module = Object(tag.c_str())->SceneObject()->AddComponent<JournalModule>();
        module->journal = &journal;
        module->tag = tag;
        return module;
    }
    static bool Shown(const Engine::UIRect* rect) { return rect->SceneObject()->ActiveSelf(); }

    std::vector<std::string> journal;
};

TEST_F(UIStatesTest, TheFirstChangeLeavesEveryStateThenTheFirstAgainThenEnters) {
    auto* manager = Object("Card")->SceneObject()->AddComponent<UXLibUIStateManager>();
    Engine::UIRect* lockIcon = Object("LockIcon");
    Engine::UIRect* price = Object("Price");
    manager->States.push_back(
        std::make_shared<UXLibUIState>("Locked", std::vector<Engine::Ref<Engine::UIRect>>{lockIcon},
                                       std::vector<Engine::Ref<BaseUXLibUIStateModule>>{Module("locked")}));
    manager->States.push_back(
        std::make_shared<UXLibUIState>("Buy", std::vector<Engine::Ref<Engine::UIRect>>{price},
                                       std::vector<Engine::Ref<BaseUXLibUIStateModule>>{Module("buy")}));
    EXPECT_EQ(manager->CurrentStateName(), "");
    EXPECT_FALSE(manager->IsStateCurrent("Locked"));

    manager->ChangeStateTo("Buy");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit locked", "exit buy", "exit locked", "enter buy"}));
    EXPECT_FALSE(Shown(lockIcon));
    EXPECT_TRUE(Shown(price));
    EXPECT_TRUE(manager->IsStateCurrent("Buy"));
    EXPECT_FALSE(manager->IsStateCurrent("buy"));
    EXPECT_FALSE(manager->IsStateCurrent(""));

    // The current state again: nothing re-applied.
    journal.clear();
    manager->ChangeStateTo("Buy");
    manager->ChangeStateTo("Nowhere");
    manager->ChangeStateTo("");
    EXPECT_TRUE(journal.empty());
    manager->ChangeStateTo("Locked");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit buy", "enter locked"}));
}

TEST_F(UIStatesTest, AnUnknownNameStillInitialisesAndTheFirstOfTwoEqualNamesWins) {
    auto* manager = Object("Card")->SceneObject()->AddComponent<BasicUIStateManager>();
    Engine::UIRect* a = Object("A");
    Engine::UIRect* b = Object("B");
    Engine::UIRect* c = Object("C");
    manager->States.push_back(std::make_shared<BasicUIState>("Default", std::vector<Engine::Ref<Engine::UIRect>>{a}));
    manager->States.push_back(std::make_shared<BasicUIState>("Twin", std::vector<Engine::Ref<Engine::UIRect>>{b}));
    manager->States.push_back(std::make_shared<BasicUIState>("Twin", std::vector<Engine::Ref<Engine::UIRect>>{c}));
    manager->ChangeStateTo("Missing");
    EXPECT_EQ(manager->CurrentStateName(), "Default");
    EXPECT_FALSE(Shown(a) || Shown(b) || Shown(c));
    manager->ChangeStateTo("Twin");
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(c));
    EXPECT_TRUE(manager->IsStateCurrent("Twin"));

    // An empty manager ignores everything and never initialises.
    auto* empty = Object("Empty")->SceneObject()->AddComponent<BasicUIStateManager>();
    empty->ChangeStateTo("Default");
    EXPECT_EQ(empty->CurrentStateName(), "");
}

TEST_F(UIStatesTest, AColouredChangeGivesEachSetterItsColour) {
    auto* manager = Object("Badge")->SceneObject()->AddComponent<ColorsUIStateManager>();
    std::vector<ColorSetter> setters(3);
    std::vector<Engine::Image*> images;
    for (ColorSetter& setter : setters) {
        images.push_back(Object("Image")->SceneObject()->AddComponent<Engine::Image>());
        setter.Images = {images.back()};
        setter.Color = Color(0.2F, 0.2F, 0.2F, 1.0F);
    }
    images[2]->SetColor(Color(0.0F, 0.0F, 1.0F, 1.0F));
    manager->States.push_back(std::make_shared<ColorsUIState>("Plain", std::vector<Engine::Ref<Engine::UIRect>>{},
                                                              std::vector<ColorSetter>{}));
    manager->States.push_back(
        std::make_shared<ColorsUIState>("Tinted", std::vector<Engine::Ref<Engine::UIRect>>{}, setters));
    const Color c(1.0F, 0.0F, 0.0F, 1.0F);
    const Color e(0.0F, 1.0F, 0.0F, 0.5F);
    manager->ChangeStateTo("Tinted", c, {e});
    EXPECT_EQ(images[0]->Color(), c);
    EXPECT_EQ(images[1]->Color(), e);
    EXPECT_EQ(images[2]->Color(), Color(0.0F, 0.0F, 1.0F, 1.0F));
    // The plain entry applies the setters' own colours.
    manager->ChangeStateTo("Plain");
    manager->ChangeStateTo("Tinted");
    for (Engine::Image* image : images) EXPECT_EQ(image->Color(), Color(0.2F, 0.2F, 0.2F, 1.0F));
}

TEST_F(UIStatesTest, ColourSettersCanTakeOnlyTheAlphaAndLeavingAStateUndoesNothing) {
    auto* image = Object("Image")->SceneObject()->AddComponent<Engine::Image>();
    image->SetColor(Color(1.0F, 0.5F, 0.0F, 1.0F));
    auto* text = Object("Text")->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetColor(Engine::Color32(255, 0, 0, 255));
    auto* module = Object("Module")->SceneObject()->AddComponent<UXLibColorUIStateModule>();
    ColorSetter fade;
    fade.Color = Color(0.0F, 0.0F, 0.0F, 0.0F);
    fade.UseOnlyAlpha = true;
    fade.Images = {image};
    fade.Texts = {text};
    module->_setters = {fade};
    auto* manager = Object("Card")->SceneObject()->AddComponent<UXLibUIStateManager>();
    manager->States.push_back(std::make_shared<UXLibUIState>("Faded", std::vector<Engine::Ref<Engine::UIRect>>{},
                                                             std::vector<Engine::Ref<BaseUXLibUIStateModule>>{module}));
    manager->States.push_back(std::make_shared<UXLibUIState>("Other", std::vector<Engine::Ref<Engine::UIRect>>{},
                                                             std::vector<Engine::Ref<BaseUXLibUIStateModule>>{}));
    manager->ChangeStateTo("Other");
    manager->ChangeStateTo("Faded");
    EXPECT_EQ(image->Color(), Color(1.0F, 0.5F, 0.0F, 0.0F));
    EXPECT_EQ(text->Color(), Engine::Color32(255, 0, 0, 0));
    manager->ChangeStateTo("Other");
    EXPECT_EQ(image->Color(), Color(1.0F, 0.5F, 0.0F, 0.0F));
}

TEST_F(UIStatesTest, TheModulesApplyTheirValuesOnEntry) {
    Engine::UIRect* rect = Object("Rect");
    auto* image = rect->SceneObject()->AddComponent<Engine::Image>();
    auto* text = Object("Text")->SceneObject()->AddComponent<Engine::TextComponent>();
    auto* group = Object("Group")->SceneObject()->AddComponent<Engine::CanvasGroup>();
    Engine::UIRect* hidden = Object("Hidden");
    auto* button = Object("Button")->SceneObject()->AddComponent<UXLibButton>();
    auto* layoutRect = Object("Row");
    AddChild(layoutRect, "Child", Vector2(30, 10));
    auto* layout = layoutRect->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    auto sprite = std::make_shared<Engine::Sprite>();
    int entered = 0;

    std::vector<Engine::Ref<BaseUXLibUIStateModule>> modules;
    auto add = [&](auto* module) {
        modules.emplace_back(module);
        return module;
    };
    auto* onHost = Object("Modules")->SceneObject();
    PositionSetter position;
    position.UIRects = {rect};
    position.Position = Vector2(4, 5);
    add(onHost->AddComponent<UXLibPositionUIStateModule>())->_setters = {position};
    SizeSetter size;
    size.UIRects = {rect};
    size.Size = Vector2(70, 8);
    add(onHost->AddComponent<UXLibSizeUIStateModule>())->_setters = {size};
    SpriteSetter sprites;
    sprites.Sprite = sprite;
    sprites.Images = {image};
    add(onHost->AddComponent<UXLibSpriteUIStateModule>())->_setters = {sprites};
    MaterialSetter material;
    material.Material = "Grayscale";
    material.Images = {image};
    add(onHost->AddComponent<UXLibMaterialUIStateModule>())->_setters = {material};
    CanvasGroupSetter alpha;
    alpha.Alpha = 0.25F;
    alpha.CanvasGroups = {group};
    add(onHost->AddComponent<UXLibCanvasGroupUIStateModule>())->_setters = {alpha};
    TextFontStyleSetter bold;
    bold.Texts = {text};
    bold.FontStyle = Engine::FontStyles::Bold;
    add(onHost->AddComponent<UXLibFontStyleUIStateModule>())->_setters = {bold};
    ButtonInteractableSetter disable;
    disable.Buttons = {button};
    add(onHost->AddComponent<UXLibButtonInteractableUIStateModule>())->_setters = {disable};
    add(onHost->AddComponent<UXLibDeactivateObjectsUIStateModule>())->_objectUIRects = {hidden};
    add(onHost->AddComponent<UXLibAlignUIStateModule>())->_layouts = {layout};
    add(onHost->AddComponent<UXLibActionUIStateModule>())
        ->OnEnterActions.AddPersistentListener(Engine::ListenerEvent<>::Listener::FromCallable([&] { ++entered; }));

    auto* manager = Object("Card")->SceneObject()->AddComponent<UXLibUIStateManager>();
    manager->States.push_back(std::make_shared<UXLibUIState>("Default", std::vector<Engine::Ref<Engine::UIRect>>{},
                                                             std::vector<Engine::Ref<BaseUXLibUIStateModule>>{}));
    manager->States.push_back(
        std::make_shared<UXLibUIState>("Special", std::vector<Engine::Ref<Engine::UIRect>>{}, modules));
    manager->ChangeStateTo("Special");
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(4, 5));
    EXPECT_EQ(rect->SizeDelta(), Vector2(70, 8));
    EXPECT_EQ(image->Sprite(), sprite);
    EXPECT_EQ(image->Material(), "Grayscale");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25F);
    EXPECT_EQ(text->FontStyle(), Engine::FontStyles::Bold);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(Shown(hidden));
    EXPECT_FLOAT_EQ(layout->TotalWidth(), 30.0F);
    EXPECT_EQ(entered, 1);
}

TEST_F(UIStatesTest, EnumerationNamesCompareLikeTexts) {
    auto* manager = Object("Card")->SceneObject()->AddComponent<BasicUIStateManager>();
    manager->States.push_back(std::make_shared<BasicUIState>("Locked", std::vector<Engine::Ref<Engine::UIRect>>{}));
    manager->States.push_back(std::make_shared<BasicUIState>("Buy", std::vector<Engine::Ref<Engine::UIRect>>{}));
    manager->ChangeStateTo("Buy");
    EXPECT_TRUE(manager->IsStateCurrent(CardState::Buy));
    EXPECT_FALSE(manager->IsStateCurrent(CardState::Locked));
}

} // namespace
