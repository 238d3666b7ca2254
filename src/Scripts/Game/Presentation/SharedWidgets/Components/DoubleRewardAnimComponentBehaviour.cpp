/*
 * Plays a reward's doubling by driving a UI graph through named attributes and events. Initialize
 * hands the graph its fixed targets and listens for the end event. StartProcess adds the values of
 * one reward, blocks its material at the collect manager and sends the start event. The end event
 * then leads to the completion handler, which passes the reward on to the collect manager and
 * frees the component. StopProcess is the way out midway: it stops the graph, stops listening and
 * lifts the block itself.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardAnimComponentBehaviour.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphDataExtensions.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::SharedWidgets {

namespace {

constexpr float CheckMarkDelay = 0.8F;

// The collect manager that blocks and releases materials; null without one.
Managers::CollectManager* BlockingCollectManager(PresentationContext* context) {
    // Blocking is reached through the concrete class, while the services hold the interface. With
    // another implementation, or none, the cast gives null and the callers skip blocking.
    return context != nullptr ? dynamic_cast<Managers::CollectManager*>(context->Services().CollectManager) : nullptr;
}

} // namespace

void DoubleRewardAnimComponentBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mainRT);
    map(_textComponent);
    // _animations holds references of its own, so it is given the map instead of being passed to
    // it.
    _animations.RemapReferences(map);
    map(_rewardItemBehaviour);
}

void DoubleRewardAnimComponentBehaviour::Initialize() {
    _animations.SetAttribute("mainRT", _mainRT);
    // Without a text component the graph gets an empty reference for the text.
    Engine::UIRect* text = _textComponent ? _textComponent->MainRT() : nullptr;
    _animations.SetAttribute("textRT", Engine::Ref<Engine::UIRect>(text));
    _animations.AddListener(CompleteEvent,
                            Quarrowe::Common::UxLibrary::UXLibAnimations::Listener::Bind<
                                &DoubleRewardAnimComponentBehaviour::OnCompleteDoubleRewardProcess>(this));
    _isAvailable = true;
}

void DoubleRewardAnimComponentBehaviour::StartProcess(const Game::Model::ValueObjects::Item& rewardItem,
                                                      UI::Popups::MilestoneRewardItemBehaviour* rewardItemBehaviour) {
    // The completion handler reads nothing from the graph data it is given, so the reward, its
    // slot and the material id are kept here until the end event.
    _rewardItem = rewardItem;
    _rewardItemBehaviour = rewardItemBehaviour;
    _materialId = Game::Model::Identifiers::MaterialId(rewardItem.Value);
    if (Managers::CollectManager* collect = BlockingCollectManager(Context())) collect->BlockMaterialId(_materialId);
    if (_textComponent) {
        if (Engine::TextComponent* text = _textComponent->Text.Get())
            text->SetText(::Utils::NumberExtensions::ToCV3Format(rewardItem.Amount));
    }
    Engine::Transform* center = rewardItemBehaviour != nullptr ? rewardItemBehaviour->CenterPoint.Get() : nullptr;
    _animations.SetAttribute("sourceObject", Engine::Ref<Engine::Transform>(center));
    // An amount of 50 makes the number run from 50 to 100; the label was set to 50 above, so it
    // already shows the first value.
    Quarrowe::Common::UxLibrary::GraphDataExtensions::SetAttributesForNumberAnim(*_animations.GraphData(),
                                                                                rewardItem.Amount, rewardItem.Amount * 2);
    // Marked busy before Play: an end event raised inside Play would set the flag to true, and
    // clearing it afterwards would leave the component busy for good.
    _isAvailable = false;
    _animations.Play(StartEvent);
}

void DoubleRewardAnimComponentBehaviour::OnCompleteDoubleRewardProcess(const Engine::UIGraph::GraphDataPtr&) {
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (Managers::ICollectManager* collect = context->Services().CollectManager)
            collect->Play(_materialId, _mainRT.Get(), nullptr, _rewardItem.Amount, 0.0F);
        const UI::Popups::MilestoneRewardItemBehaviour* slot = _rewardItemBehaviour.Get();
        // The slot is looked up again through its reference, because it can be gone by the time
        // the animation ends; the check mark is then skipped.
        Engine::UIRect* checkMark = slot != nullptr ? slot->CheckMarkImageRT.Get() : nullptr;
        if (Managers::VisualFeedbackManager* feedback = context->VisualFeedbackManager(); feedback != nullptr && checkMark != nullptr)
            feedback->PlayScaleUpFromScratch(checkMark, CheckMarkDelay);
    }
    // Outside the context check, so the component becomes free even when there is nothing to play
    // the flight.
    _isAvailable = true;
}

void DoubleRewardAnimComponentBehaviour::StopProcess() {
    _animations.StopAnimations();
    // Binds the same method and object as the AddListener in Initialize, which is how the listener
    // to remove is identified.
    _animations.RemoveListener(CompleteEvent,
                               Quarrowe::Common::UxLibrary::UXLibAnimations::Listener::Bind<
                                   &DoubleRewardAnimComponentBehaviour::OnCompleteDoubleRewardProcess>(this));
    // After an interrupted process no end event will hand the material to the collect manager, so
    // the block from StartProcess is lifted here.
    if (!_isAvailable) {
        if (Managers::CollectManager* collect = BlockingCollectManager(Context())) collect->OnCompleteCollect(_materialId);
    }
    _isAvailable = false;
}

void DoubleRewardAnimComponentBehaviour::DeactivateObject() {
    if (Engine::UIRect* main = _mainRT.Get()) main->SceneObject()->SetActive(false);
}

} // namespace Game::Presentation::SharedWidgets
