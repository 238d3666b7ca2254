/*
 * Builds the game's tooltips as templates and sets up the manager that shows them. TooltipRoot
 * gives a tooltip its bubble, its graph and its hidden start, and the builder then hangs the
 * content on the bubble and stores references in the behaviour's fields. One table of names and
 * builders drives both registration and the manager's template list, so the two cannot drift
 * apart. RegisterTooltipTemplates has to run before AddTooltipManagerBehaviour, which fetches the
 * templates by the same keys. Showing a tooltip goes through its graph, whose handler activates
 * the root.
 */
#include "Content/Templates/GameTooltips.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UITemplates.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/InfoTooltipType02Behaviour.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/BankInfoTooltipBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipBehaviour.h"

namespace Content::Templates {

namespace {

namespace SW = Game::Presentation::SharedWidgets;
namespace UX = Quarrowe::Common::UxLibrary;

Engine::UIRect* Rect(Engine::Transform* parent, const std::string& name) {
    return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
}

Engine::TextComponent* Text(Engine::Transform* parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::TextComponent>();
}

// A kit button a finger can press: engine button, image and label.
UX::UXLibButton* Button(Engine::Transform* parent, const std::string& name) {
    // The kit button does not look for its parts here: engine button, image and label are made one
    // by one and assigned to its fields. Button and image share the object, so the 200 by 70 area
    // takes the press.
    Engine::UIRect* rect = Rect(parent, name);
    rect->SetSizeDelta({200.0F, 70.0F});
    Engine::SceneObject* object = rect->SceneObject();
    auto* kit = object->AddComponent<UX::UXLibButton>();
    kit->Button = Engine::Ref<Engine::Button>(object->AddComponent<Engine::Button>());
    kit->Image = Engine::Ref<Engine::Image>(object->AddComponent<Engine::Image>());
    kit->Text = Engine::Ref<Engine::TextComponent>(Text(rect, "Label"));
    return kit;
}

// The bubble and the graph every tooltip shares; the tooltip starts hidden.
template <class T>
T& TooltipRoot(Engine::SceneObject& root, Engine::Vector2 size) {
    // The root must have a UIRect as its transform; for any other kind the cast gives null.
    auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform());
    Engine::UIRect* bubble = Rect(rect, "MainHolder");
    bubble->SetSizeDelta(size);
    auto* tooltip = root.AddComponent<T>();
    tooltip->TooltipUIRect = Engine::Ref<Engine::UIRect>(rect);
    tooltip->MainHolder = Engine::Ref<Engine::UIRect>(bubble);
    auto* graph = root.AddComponent<Engine::UIGraph::GraphController>();
    // Each tooltip gets a graph of its own, which passes into the controller's ownership.
    graph->SetGraph(MakeTooltipGraph());
    tooltip->Animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    // Done last, when the behaviour, bubble and graph are in place. The handler from
    // MakeTooltipGraph activates this same object again.
    root.SetActive(false);
    return *tooltip;
}

// TooltipRoot fills MainHolder, so this is for use on a tooltip that it has returned. Content hung
// here sits on the bubble and not directly on the root.
Engine::Transform* Bubble(const UX::UXLibTooltip& tooltip) { return tooltip.MainHolder.Get(); }

void BuildMaterialTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::MaterialTooltipBehaviour>(root, {320.0F, 160.0F});
    tooltip._materialNameText = Engine::Ref<Engine::TextComponent>(Text(Bubble(tooltip), "MaterialName"));
    UX::UXLibButton* action = Button(Bubble(tooltip), "ActionButton");
    action->MainRT()->SetAnchoredPosition({0.0F, -40.0F});
    tooltip._actionButton = Engine::Ref<UX::UXLibButton>(action);
}

void BuildTextsTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::TextsTooltipBehaviour>(root, {360.0F, 200.0F});
    Engine::UIRect* list = Rect(Bubble(tooltip), "Texts");
    // The layout goes on the same object that parents the texts, because it is the list's children
    // that it arranges.
    tooltip._layout = Engine::Ref<UX::BaseUXLibLayout>(list->SceneObject()->AddComponent<UX::UXLibVerticalLayout>());
    for (int i = 0; i < 3; ++i)
        tooltip._texts.emplace_back(Text(list, "Text" + std::to_string(i)));
}

void BuildTextButtonTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::TextButtonTooltipBehaviour>(root, {360.0F, 200.0F});
    Engine::UIRect* column = Rect(Bubble(tooltip), "Content");
    // Text and button are both children of the column, so the layout stacks them and the button
    // needs no position of its own, unlike the one in the material tooltip.
    tooltip._layout = Engine::Ref<UX::BaseUXLibLayout>(column->SceneObject()->AddComponent<UX::UXLibVerticalLayout>());
    tooltip._text = Engine::Ref<Engine::TextComponent>(Text(column, "Text"));
    tooltip._actionButton = Engine::Ref<UX::UXLibButton>(Button(column, "ActionButton"));
}

// The info tooltip's content on its bubble: its text and the row of an image and a label.
template <class Tooltip>
void InfoContent(Tooltip& tooltip) {
    // Being a template, this needs no common base for the fields: it accepts any tooltip type that
    // has _text and _imageTextComponent. TooltipRoot must have run first, since the content hangs
    // on the bubble.
    tooltip._text = Engine::Ref<Engine::TextComponent>(Text(Bubble(tooltip), "Text"));
    Engine::UIRect* row = Rect(Bubble(tooltip), "ImageText");
    auto* component = row->SceneObject()->AddComponent<UX::UXLibBasicComponent>();
    component->Image = Engine::Ref<Engine::Image>(Rect(row, "Image")->SceneObject()->AddComponent<Engine::Image>());
    component->Text = Engine::Ref<Engine::TextComponent>(Text(row, "Label"));
    component->Layout = Engine::Ref<UX::BaseUXLibLayout>(row->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>());
    tooltip._imageTextComponent = Engine::Ref<UX::UXLibBasicComponent>(component);
}

void BuildInfoTooltipType01(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::InfoTooltipType01Behaviour>(root, {360.0F, 160.0F});
    InfoContent(tooltip);
}

// The account tooltip: the info tooltip's content on a bubble that a tap closes.
void BuildNuvoIdTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::NuvoIdTooltipBehaviour>(root, {360.0F, 160.0F});
    Engine::SceneObject* bubble = Bubble(tooltip)->SceneObject();
    // Image and button go on the bubble and not on the root, so the area that takes the tap is the
    // bubble's 360 by 160.
    bubble->AddComponent<Engine::Image>();
    tooltip._button = Engine::Ref<Engine::Button>(bubble->AddComponent<Engine::Button>());
    InfoContent(tooltip);
}

void BuildGemsConfirmationTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::GemsConfirmationTooltipBehaviour>(root, {260.0F, 120.0F});
    UX::UXLibButton* action = Button(Bubble(tooltip), "ActionButton");
    // Button has already set the kit's Image to the button's own background. This points it at a
    // new child instead, so a change made through the kit's Image reaches the icon, while the
    // background stays on the object and keeps taking the press.
    action->Image = Engine::Ref<Engine::Image>(Rect(action->MainRT(), "Icon")->SceneObject()->AddComponent<Engine::Image>());
    tooltip._actionButton = Engine::Ref<UX::UXLibButton>(action);
    tooltip._displayTime = 3.0F;
}

void BuildInfoTooltipType02(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::InfoTooltipType02Behaviour>(root, {360.0F, 240.0F});
    tooltip._titleText = Engine::Ref<Engine::TextComponent>(Text(Bubble(tooltip), "Title"));
    Engine::UIRect* rows = Rect(Bubble(tooltip), "Rows");
    tooltip._layout = Engine::Ref<UX::BaseUXLibLayout>(rows->SceneObject()->AddComponent<UX::UXLibVerticalLayout>());
    for (int i = 0; i < 3; ++i) {
        Engine::UIRect* row = Rect(rows, "Row" + std::to_string(i));
        auto* component = row->SceneObject()->AddComponent<UX::UXLibBasicComponent>();
        component->Image = Engine::Ref<Engine::Image>(Rect(row, "Image")->SceneObject()->AddComponent<Engine::Image>());
        component->Text = Engine::Ref<Engine::TextComponent>(Text(row, "Label"));
        // Each row has its own active flag, so activating the tooltip shows no row by itself; the
        // rows in use have to be activated one by one.
        row->SceneObject()->SetActive(false);
        tooltip._imageTextComponents.emplace_back(component);
    }
}

// A state manager whose states are the names given, each showing nothing of its own.
UX::UXLibUIStateManager* States(Engine::SceneObject& object, std::initializer_list<const char*> names) {
    // The manager goes on the object passed in, and its states keep the order of the names. The
    // two empty lists are the state's rects and modules, so a state made here carries its name and
    // nothing else.
    auto* manager = object.AddComponent<UX::UXLibUIStateManager>();
    for (const char* name : names)
        manager->States.push_back(std::make_shared<UX::UXLibUIState>(
            name, std::vector<Engine::Ref<Engine::UIRect>>{}, std::vector<Engine::Ref<UX::BaseUXLibUIStateModule>>{}));
    return manager;
}

// A kit component with a text and the sub-components given, in a horizontal row.
UX::UXLibBasicComponent* TextRow(Engine::Transform* parent, const std::string& name, int parts) {
    // With parts = 2 the row holds Label, Part0 and Part1, and SubComponents has two entries in
    // that order. With parts = 0 it is just the label, and SubComponents stays empty.
    Engine::UIRect* row = Rect(parent, name);
    auto* component = row->SceneObject()->AddComponent<UX::UXLibBasicComponent>();
    component->Text = Engine::Ref<Engine::TextComponent>(Text(row, "Label"));
    component->Layout = Engine::Ref<UX::BaseUXLibLayout>(row->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>());
    for (int i = 0; i < parts; ++i) {
        Engine::UIRect* part = Rect(row, "Part" + std::to_string(i));
        UX::UXLibSubComponent sub;
        // The name is read back from the object, so the entry and the object it describes carry
        // the same one.
        sub.Name = part->SceneObject()->Name();
        sub.MainHolder = Engine::Ref<Engine::UIRect>(part);
        // The text sits on the part itself and not on a child, so MainHolder and Text belong to
        // one object.
        sub.Text = Engine::Ref<Engine::TextComponent>(part->SceneObject()->AddComponent<Engine::TextComponent>());
        component->SubComponents.push_back(std::move(sub));
    }
    return component;
}

void BuildBankInfoTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::BankInfoTooltipBehaviour>(root, {420.0F, 360.0F});
    Engine::UIRect* header = Rect(Bubble(tooltip), "Header");
    tooltip._headerHolder = Engine::Ref<UX::BaseUXLibLayout>(header->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>());
    // The header's states and the row's states below are separate managers on separate objects, so
    // the header's colour can change without touching a row.
    tooltip._stateManager = Engine::Ref<UX::UXLibUIStateManager>(
        States(*header->SceneObject(), {"GreenIncomeRate", "OrangeIncomeRate", "RedIncomeRate"}));
    tooltip._bankStatusInfoText = Engine::Ref<Engine::TextComponent>(Text(header, "Info"));
    Engine::UIRect* rows = Rect(Bubble(tooltip), "Rows");
    tooltip._layout = Engine::Ref<UX::BaseUXLibLayout>(rows->SceneObject()->AddComponent<UX::UXLibVerticalLayout>());
    // The row the pool copies, kept inactive beside the list.
    Engine::UIRect* item = Rect(Bubble(tooltip), "BankIncomeRate");
    auto* row = item->SceneObject()->AddComponent<SW::BankIncomeRateBehaviour>();
    row->_mainHolder = Engine::Ref<Engine::UIRect>(item);
    row->_incomeRate = Engine::Ref<UX::UXLibBasicComponent>(TextRow(item, "IncomeRate", 1));
    // The background states go on the item itself, while the label and its one part sit on the
    // IncomeRate child.
    row->_stateManager = Engine::Ref<UX::UXLibUIStateManager>(
        States(*item->SceneObject(), {"DefaultBackground", "GreenBackground", "OrangeBackground", "RedBackground"}));
    item->SceneObject()->SetActive(false);
    tooltip._bankIncomeRateItems = Engine::Ref<SW::BankIncomeRateBehaviour>(row);
}

void BuildPopulationInfoTooltip(Engine::SceneObject& root) {
    auto& tooltip = TooltipRoot<SW::PopulationInfoTooltipBehaviour>(root, {360.0F, 160.0F});
    Engine::UIRect* rows = Rect(Bubble(tooltip), "Rows");
    // The layout stacks the two rows below. No field of the tooltip keeps it, unlike in the bank
    // tooltip.
    rows->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    tooltip._populationFromToComponent = Engine::Ref<UX::UXLibBasicComponent>(TextRow(rows, "Population", 2));
    tooltip._nextFromToComponent = Engine::Ref<UX::UXLibBasicComponent>(TextRow(rows, "Next", 2));
}

// A tooltip's name, which completes its template key, and the function that fills its root.
struct Shipped {
    const char* name;
    void (*builder)(Engine::SceneObject&);
};

// A new tooltip needs one line here to be both registered and handed to the manager. The manager
// receives the templates in this order. Changing a name changes the key the template is found
// under.
constexpr Shipped ShippedTooltips[] = {
    {"MaterialTooltip", &BuildMaterialTooltip},
    {"TextsTooltip", &BuildTextsTooltip},
    {"TextButtonTooltip", &BuildTextButtonTooltip},
    {"InfoTooltipType01", &BuildInfoTooltipType01},
    {"GemsConfirmationTooltip", &BuildGemsConfirmationTooltip},
    {"InfoTooltipType02", &BuildInfoTooltipType02},
    {"BankInfoTooltip", &BuildBankInfoTooltip},
    {"PopulationInfoTooltip", &BuildPopulationInfoTooltip},
    {"NuvoIdTooltip", &BuildNuvoIdTooltip},
};

} // namespace

std::unique_ptr<Engine::UIGraph::Graph> MakeTooltipGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    // The handler captures nothing and finds its tooltip through the execution's controller, so
    // the same code serves every tooltip. There is no animation to wait for, so it ends the
    // execution as soon as the object is active.
    graph->On("OnShowTooltip", [](Engine::UIGraph::Execution& execution) {
        execution.Controller().SceneObject()->SetActive(true);
        execution.End();
    });
    return graph;
}

void RegisterTooltipTemplates() {
    // The key is TooltipsFolder followed by the table's name, and AddTooltipManagerBehaviour puts
    // it together the same way; the two expressions must stay alike.
    for (const Shipped& tooltip : ShippedTooltips)
        Engine::UITemplates::Register(std::string(TooltipsFolder) + tooltip.name, tooltip.builder);
}

Game::Presentation::Managers::TooltipManagerBehaviour* AddTooltipManagerBehaviour() {
    // The rect is created without a parent, so the tooltips get a canvas of their own, whose
    // sorting order places it among the other canvases.
    Engine::UIRect* canvas = Engine::UIRect::Create("TooltipManagerBehaviour");
    Engine::SceneObject* object = canvas->SceneObject();
    // Inactive while it is set up: it builds the kit's manager from its templates when it wakes.
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>()->SetSortingOrder(TooltipSortingOrder);
    auto* behaviour = object->AddComponent<Game::Presentation::Managers::TooltipManagerBehaviour>();
    std::vector<Engine::Ref<UX::UXLibTooltip>> templates;
    // Fetches each template as its UXLibTooltip base, which lets one list hold the different
    // tooltip types.
    for (const Shipped& tooltip : ShippedTooltips)
        templates.emplace_back(Engine::Templates::Get<UX::UXLibTooltip>(std::string(TooltipsFolder) + tooltip.name));
    behaviour->SetTooltipTemplates(std::move(templates));
    behaviour->SetTooltipCanvas(Engine::Ref<Engine::Transform>(canvas));
    // Templates and canvas must both be set by now, because waking the object is what makes the
    // behaviour use them.
    object->SetActive(true);
    return behaviour;
}

} // namespace Content::Templates
