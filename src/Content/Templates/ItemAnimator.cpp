/*
 * Builds in code what the flying-material animation needs: an icon template, a flying view with
 * its graph, and a manager on a canvas of its own. The templates must be registered before the
 * manager is added, since the view and the manager fetch them by key. While a bundle flies, the
 * view's graph moves it and raises OnCollected when the time is up. The manager's object stays
 * inactive until its fields are set, and its counting panel is left hidden.
 */
#include "Content/Templates/ItemAnimator.h"

#include <string>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UITemplates.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"

namespace Content::Templates {

namespace {

using Engine::UIGraph::Execution;
using Engine::UIGraph::GraphData;
using Game::Presentation::Managers::AnimatedItemView;
using Game::Presentation::Managers::ItemAnimatorManagerBehaviour;
using Game::Presentation::Managers::MaterialAnimatorPanel;
using Game::Presentation::Styles::ColorStyle;
using Game::Presentation::Styles::Stylesheet;
using Game::Presentation::Styles::TextColor;

Engine::UIRect* Rect(Engine::Transform* parent, const std::string& name) {
    return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
}

// Missing data is no error: with a null pointer the fallback comes straight back, which lets the
// graph treat each attribute as optional.
template <class T>
T Read(const GraphData* data, const std::string& name, T fallback) {
    T value = fallback;
    if (data != nullptr) data->TryGetAttribute(name, value);
    return value;
}

// A root whose transform is not a UIRect keeps its size but still gets its image.
void BuildIcon(Engine::SceneObject& root) {
    if (auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform())) rect->SetSizeDelta({64.0F, 64.0F});
    root.AddComponent<Engine::Image>();
}

// The icon is fetched by key here, so BuildIcon has to be registered before this builder runs.
void BuildView(Engine::SceneObject& root) {
    auto* view = root.AddComponent<AnimatedItemView>();
    auto* graph = root.AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(MakeAnimatedItemGraph());
    view->_graph = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    view->_imagesParent = Engine::Ref<Engine::UIRect>(Rect(root.Transform(), "Images"));
    view->_imageTemplate = Engine::Ref<Engine::Image>(Engine::Templates::Get<Engine::Image>(AnimatedItemIconKey));
    auto* text = Rect(root.Transform(), "AmountText")->SceneObject()->AddComponent<Engine::TextComponent>();
    view->_amountText = Engine::Ref<Engine::TextComponent>(text);
}

// A sheet already found under the path is returned untouched; the colours below are written only
// into one created here.
Stylesheet* TextColorStylesheet() {
    if (auto* sheet = Engine::Resources::Load<Stylesheet>(TextColorStylesheetPath)) return sheet;
    auto* sheet = Engine::Resources::Create<Stylesheet>(TextColorStylesheetPath);
    const std::pair<std::string_view, Engine::Color> colors[] = {
        {TextColor::Light, {1.0F, 1.0F, 1.0F, 1.0F}},       {TextColor::Dark, {0.2F, 0.2F, 0.2F, 1.0F}},
        {TextColor::Warning, {1.0F, 0.75F, 0.0F, 1.0F}},    {TextColor::Error, {0.9F, 0.15F, 0.15F, 1.0F}},
        {TextColor::Positive, {0.3F, 0.8F, 0.3F, 1.0F}},    {TextColor::Negative, {0.9F, 0.3F, 0.3F, 1.0F}},
    };
    for (const auto& [name, color] : colors) {
        ColorStyle style;
        style.Name = std::string(name);
        // Has to be read before the push_back: in a sheet that starts empty, Light sees no styles
        // and becomes the default, while Dark already sees one and does not. Reordering the table
        // therefore changes the default.
        style.IsDefault = sheet->ColorStyles().empty();
        style.Color = color;
        sheet->ColorStyles().push_back(std::move(style));
    }
    return sheet;
}

// Expects an inactive parent, so that the panel component is not awake before its fields are
// filled in.
MaterialAnimatorPanel* AddPanel(Engine::UIRect& parent) {
    Engine::UIRect* rect = Rect(&parent, "MaterialAnimatorPanel");
    rect->SetSizeDelta({220.0F, 80.0F});
    Engine::SceneObject* object = rect->SceneObject();
    auto* panel = object->AddComponent<MaterialAnimatorPanel>();
    panel->_occupancyText = Engine::Ref<Engine::TextComponent>(
        Rect(rect, "OccupancyText")->SceneObject()->AddComponent<Engine::TextComponent>());
    panel->_materialImage =
        Engine::Ref<Engine::Image>(Rect(rect, "MaterialImage")->SceneObject()->AddComponent<Engine::Image>());
    Engine::UIRect* full = Rect(rect, "WarehouseFullHolder");
    full->SceneObject()->SetActive(false);
    panel->_warehouseFullHolder = Engine::Ref<Engine::SceneObject>(full->SceneObject());
    panel->_stylesheet = Engine::Ref<Stylesheet>(TextColorStylesheet());
    object->SetActive(false);
    return panel;
}

} // namespace

std::unique_ptr<Engine::UIGraph::Graph> MakeAnimatedItemGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    graph->On("Collect", [](Execution& execution) {
        const GraphData* data = execution.Data().get();
        const float duration = Read(data, "duration", 0.0F);
        const Engine::Ref<Engine::Transform> target = Read(data, "target_transform", Engine::Ref<Engine::Transform>());
        const Engine::Ref<Engine::Transform> view(execution.Controller().Transform());
        // Without a start position the view sets off from where it stands.
        if (view) view->SetPosition(Read(data, "from_position", view->Position()));
        if (view && target) Engine::TransformTweens::Move(view.Get(), target->Position(), duration).SetLink(view.Get());
        // The timer fires after this handler has returned, so it holds its own copy of the data;
        // null data becomes an empty object.
        const auto sent = execution.Data() ? execution.Data()->Copy() : std::make_shared<GraphData>();
        // With a duration of 0.5 the move and this timer both take half a second. The execution is
        // captured weakly, so the pending timer does not keep it alive. Without a target nothing
        // moves, but OnCollected is still raised.
        execution.StartTimer(duration, [self = execution.weak_from_this(), sent, view, target] {
            auto running = self.lock();
            if (!running) return;
            // The target may have moved during the flight: land where it is now.
            if (view && target) view->SetPosition(target->Position());
            running->Raise("OnCollected", sent);
            running->End();
        });
    });
    return graph;
}

// Call this before AddItemAnimatorManagerBehaviour, which looks the view up by its key.
void RegisterItemAnimatorTemplates() {
    Engine::UITemplates::Register(AnimatedItemIconKey, &BuildIcon);
    Engine::UITemplates::Register(AnimatedItemViewKey, &BuildView);
}

ItemAnimatorManagerBehaviour* AddItemAnimatorManagerBehaviour() {
    Engine::UIRect* rect = Engine::UIRect::Create("ItemAnimatorManagerBehaviour");
    Engine::SceneObject* object = rect->SceneObject();
    // Inactive while it is set up: it fills its pool from the template when it wakes.
    object->SetActive(false);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(ItemAnimatorSortingOrder);
    auto* behaviour = object->AddComponent<ItemAnimatorManagerBehaviour>();
    behaviour->_animationItemTemplate =
        Engine::Ref<AnimatedItemView>(Engine::Templates::Get<AnimatedItemView>(AnimatedItemViewKey));
    behaviour->_targetPanel = Engine::Ref<MaterialAnimatorPanel>(AddPanel(*rect));
    object->SetActive(true);
    return behaviour;
}

} // namespace Content::Templates
