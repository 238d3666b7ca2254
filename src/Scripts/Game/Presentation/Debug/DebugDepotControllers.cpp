/*
 * Builds a list of trains from the definition tables and opens the depot for the one that is
 * clicked. DebugDepotHUDController clears the list container, then makes one
 * DebugTrainItemBehaviour row per definition, and a row's click raises a DepotOpenedEvent carrying
 * that definition. DebugDepotController runs apart from it and brings up the DebugDepot screen
 * after a wait. The two share no state, so only their delays order the screen request and the
 * hiding of the HUD.
 */
#include "Scripts/Game/Presentation/Debug/DebugDepotControllers.h"

#include <memory>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Screens/ScreenInitParameters.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"

namespace Game::Presentation::Debug {

using Trainyard::DepotEvents;

void DebugTrainItemBehaviour::Init(std::function<void()> clickAction, const std::string& name) {
    _clickCallback = std::move(clickAction);
    auto* button = _button.Get();
    if (button == nullptr) return;
    if (auto* text = button->Text.Get()) text->SetText(name);
    // The row is looked up through a Ref at click time and its callback is read then, so a click
    // after the row is gone does nothing and a second Init replaces the action.
    button->SetOnClickAction([self = Engine::Ref<DebugTrainItemBehaviour>(this)](bool) {
        if (auto* row = self.Get(); row != nullptr && row->_clickCallback) row->_clickCallback();
    });
}

void DebugTrainItemBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->SetOnClickAction(nullptr);
}

void DebugDepotHUDController::Start() {
    Engine::Transform* content = _testTrainsContent.Get();
    if (content != nullptr) {
        // The children are gathered before the first Destroy, so the walk by index does not depend
        // on whether Destroy shortens the child list at once.
        std::vector<Engine::SceneObject*> children;
        for (int i = 0; i < content->ChildCount(); ++i) children.push_back(content->GetChild(i)->SceneObject());
        for (Engine::SceneObject* child : children) Engine::Object::Destroy(child);
    }
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions != nullptr) {
        for (const auto& row : *definitions->Get<::Definitions::LocomotiveDefinition>()) {
            // The event takes a locomotive first and a passenger train second, with null for the
            // kind that was not picked. The row is captured by value because the loop variable is
            // gone by the time of the click.
            AddRow(row->IdRaw, [self = Engine::Ref<DebugDepotHUDController>(this), row] {
                if (self.Get() != nullptr)
                    self->TriggerEvent(std::make_shared<DepotEvents::DepotOpenedEvent>(row, nullptr, false));
            });
        }
        for (const auto& row : *definitions->Get<::Definitions::PassengerTrainDefinition>()) {
            AddRow(row->IdRaw, [self = Engine::Ref<DebugDepotHUDController>(this), row] {
                if (self.Get() != nullptr)
                    self->TriggerEvent(std::make_shared<DepotEvents::DepotOpenedEvent>(nullptr, row, false));
            });
        }
    }
    if (auto* button = _trainListShowButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<DebugDepotHUDController>(this)](bool) {
            if (auto* controller = self.Get()) controller->ToggleList();
        });
    }
    // Counted from this Start. If both controllers start together, the screen is requested after 1
    // second and the HUD is hidden after 3, so the hide comes about 2 seconds after the request.
    Tutorial::DelayedCall::To(
        [self = Engine::Ref<DebugDepotHUDController>(this)] {
            if (auto* controller = self.Get()) controller->HideHUD();
        },
        HideDelay);
}

void DebugDepotHUDController::AddRow(const std::string& name, std::function<void()> action) {
    DebugTrainItemBehaviour* prototype = _testTrainItemTemplate.Get();
    Engine::Transform* content = _testTrainsContent.Get();
    if (prototype == nullptr || content == nullptr) return;
    auto* row = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(content));
    // The template may be kept inactive, so the copy is switched on explicitly.
    row->SceneObject()->SetActive(true);
    row->Init(std::move(action), name);
}

void DebugDepotHUDController::ToggleList() {
    Engine::Transform* content = _testTrainsContent.Get();
    if (content == nullptr) return;
    content->SceneObject()->SetActive(!content->SceneObject()->ActiveInHierarchy());
}

void DebugDepotHUDController::HideHUD() {
    PresentationContext* context = Context();
    if (context == nullptr || context->EventAggregator() == nullptr) return;
    context->EventAggregator()->Trigger(HUDStateChanged{std::string(), HUDState::HideEverythingImmediately});
}

void DebugDepotHUDController::OnDestroy() {
    if (auto* button = _trainListShowButton.Get()) button->SetOnClickAction(nullptr);
}

void DebugDepotController::Start() { Engine::StartRoutine(this, ShowTestUI()); }

Engine::Routine DebugDepotController::ShowTestUI() {
    co_await Engine::WaitForSeconds{ShowDelay};
    // The context is fetched after the wait, so the routine uses the one that exists then and ends
    // if there is none.
    PresentationContext* context = Context();
    if (context == nullptr) co_return;
    if (auto* hud = context->HUDManager()) hud->SetHUDSubState(HUDState::None);
    if (auto* screens = context->Screens()) {
        screens->ShowScreen(Managers::ScreenEnum::DebugDepot,
                            {std::make_shared<Screens::ScreenInitParameters>(
                                Screens::UseTransition::No, TransitionLocaKey, false, nullptr, nullptr)});
    }
}

} // namespace Game::Presentation::Debug
