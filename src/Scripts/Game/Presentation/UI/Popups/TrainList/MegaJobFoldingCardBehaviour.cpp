/*
 * Shows a mega job as a card that folds out to list its locomotives. Init stores the record and
 * callbacks, hands the animation graph its attributes, creates the locomotive items and ends in
 * UpdateState, which derives the visual state from the time left and the facts about the train.
 * The countdown text moves only when UpdateState runs, for instance through Refresh. Awake
 * connects the buttons and the graph's completion events; a folding click starts an animation, and
 * those events settle the flags. Without a record the handlers and updates do nothing.
 */
#include "Scripts/Game/Presentation/UI/Popups/TrainList/MegaJobFoldingCardBehaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobCardOperations.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::UI::Popups {

using ::Utils::TextExtensions;

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using GraphListener = Engine::UIGraph::GraphController::Listener;

namespace {

} // namespace

// ---- item

MegaJobFoldingCardItemBehaviour::MegaJobFoldingCardItemBehaviour(const MegaJobFoldingCardItemBehaviour& other)
    : Cloneable(other), _mainStat(other._mainStat), _trainName(other._trainName), _eraBadge(other._eraBadge),
      _locomotiveImage(other._locomotiveImage) {}

// The copy constructor takes over the source's references, so a reference field missing here would
// leave a cloned item writing to the source's widgets.
void MegaJobFoldingCardItemBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mainStat);
    map(_trainName);
    map(_eraBadge);
    map(_locomotiveImage);
}

void MegaJobFoldingCardItemBehaviour::Init(const Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData& locomotive) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr) return;
    const auto definition =
        context->Services().Definitions->Find<::Definitions::LocomotiveDefinition>(locomotive.DefinitionId.Id());
    // An unknown definition leaves the item as the template looks, since no widget has been
    // touched yet.
    if (definition == nullptr) return;
    if (_locomotiveImage && context->HasAssets())
        context->Assets().LoadSprite(_locomotiveImage.Get(), definition->PreviewSpriteId(), false);
    if (auto* name = _trainName.Get()) name->SetText(UI::Popup::PopupActions::Translate(context, definition->NameLocaKey));
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(definition->EraId());
    // Power comes from the session data of this very locomotive, while name, image and era come
    // from the definition its kind shares.
    TextExtensions::SetText(_mainStat.Get(), System::String::Format("{0}", locomotive.Stats.Power.Power));
    if (auto* stat = _mainStat.Get(); stat != nullptr && stat->Image && context->HasAssets())
        context->Assets().LoadSprite(stat->Image.Get(), ::Definitions::UISpriteIds::AttributePowerId.Id(), false);
}

// ---- card

MegaJobFoldingCardBehaviour::MegaJobFoldingCardBehaviour(const MegaJobFoldingCardBehaviour& other)
    : Cloneable(other), TrainStateNameFields(other), _mainHolder(other._mainHolder), _timer(other._timer), _megajobNameText(other._megajobNameText),
      _onRouteText(other._onRouteText), _labelContentLayout(other._labelContentLayout),
      _speedUpButton(other._speedUpButton), _viewButton(other._viewButton), _foldingButton(other._foldingButton),
      _expandedCardParent(other._expandedCardParent), _expandedTrainCardTemplate(other._expandedTrainCardTemplate),
      _expandedCardsLayout(other._expandedCardsLayout), _trainStateStateManager(other._trainStateStateManager),
      _animations(other._animations) {}

// Needs the same fields as the copy constructor. The animations hold references of their own and
// are remapped through their own method.
void MegaJobFoldingCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mainHolder);
    map(_timer);
    map(_megajobNameText);
    map(_onRouteText);
    map(_labelContentLayout);
    map(_speedUpButton);
    map(_viewButton);
    map(_foldingButton);
    map(_expandedCardParent);
    map(_expandedTrainCardTemplate);
    map(_expandedCardsLayout);
    map(_trainStateStateManager);
    _animations.RemapReferences(map);
}

void MegaJobFoldingCardBehaviour::Awake() {
    const Engine::Ref<MegaJobFoldingCardBehaviour> self(this);
    // Takes a member function so the three buttons share one binding. A missing button is skipped,
    // and the captured reference is checked on each click in case the card is gone.
    const auto bind = [&self](Quarrowe::Common::UxLibrary::UXLibButton* button, void (MegaJobFoldingCardBehaviour::*action)(bool)) {
        if (button == nullptr) return;
        button->SetOnClickAction([self, action](bool isEnabled) {
            if (MegaJobFoldingCardBehaviour* card = self.Get()) (card->*action)(isEnabled);
        });
    };
    // Bound once here and not in Init: the handlers read the record at click time, so they work
    // with whatever record Init stored last.
    bind(_speedUpButton.Get(), &MegaJobFoldingCardBehaviour::OnSpeedUpClicked);
    bind(_viewButton.Get(), &MegaJobFoldingCardBehaviour::OnViewClicked);
    bind(_foldingButton.Get(), &MegaJobFoldingCardBehaviour::OnFoldingClicked);
    // These names have to match the events the graph sends. Without the first one the in-progress
    // flag would stay set after an expansion and block further folding clicks.
    _animations.AddListener("OnExpandComplete", GraphListener::Bind<&MegaJobFoldingCardBehaviour::OnExpandComplete>(this));
    _animations.AddListener("OnCollapseComplete", GraphListener::Bind<&MegaJobFoldingCardBehaviour::OnCollapseComplete>(this));
    if (auto* layout = _labelContentLayout.Get()) layout->Align();
}

void MegaJobFoldingCardBehaviour::OnDestroy() {
    // Stopped before the listeners go, so that no running animation is left to report to a card
    // that is being destroyed.
    _animations.StopAnimations();
    // Event name, method and object have to repeat those given in Awake for the listener to be
    // found.
    _animations.RemoveListener("OnExpandComplete", GraphListener::Bind<&MegaJobFoldingCardBehaviour::OnExpandComplete>(this));
    _animations.RemoveListener("OnCollapseComplete", GraphListener::Bind<&MegaJobFoldingCardBehaviour::OnCollapseComplete>(this));
    for (auto* button : {_speedUpButton.Get(), _viewButton.Get(), _foldingButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
}

void MegaJobFoldingCardBehaviour::Init(int cardIndex, MegaJobRecord megaJobData,
                                       std::function<void(const MegaJobId&)> finishedCallback,
                                       Engine::Ref<Engine::UIRect> megaJobCardExpandTarget, IndexCallback onStartExpand,
                                       IndexCallback onCompleteCollapse) {
    // The record may be null here, so the log falls back to an empty id; the check that ends Init
    // comes later.
    Engine::Debug::DefaultLogger().Log(
        Engine::LogType::Log, "Init MegaJobFoldingCardBehaviour with megaJobData: " +
                                  (megaJobData != nullptr ? megaJobData->DefinitionId.Id() : std::string()));
    _cardIndex = cardIndex;
    _megaJobData = std::move(megaJobData);
    _finishedCallback = std::move(finishedCallback);
    _onStartExpand = std::move(onStartExpand);
    _onCompleteCollapse = std::move(onCompleteCollapse);
    // The index and callbacks are already stored at this point, so a card without a record can
    // still fold and report its index, but shows no job.
    if (_megaJobData == nullptr) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    _megaJobDefinition = Require(services.Definitions).Find<::Definitions::LocomotiveMegaJobDefinition>(_megaJobData->DefinitionId.Id());
    if (auto* name = _megajobNameText.Get(); name != nullptr && _megaJobDefinition != nullptr)
        name->SetText(UI::Popup::PopupActions::Translate(context, _megaJobDefinition->NameLocaKey));

    // A card starts folded with no animation running, whatever it did before.
    _isCardExpanded = false;
    _isFoldingAnimationInProgress = false;
    // The attributes are set before any folding click can play the graph, which takes the card's
    // index, target and size from them.
    _animations.SetAttribute("cardIndex", _cardIndex);
    _animations.SetAttribute("expandTarget", megaJobCardExpandTarget);
    // The target's width as laid out: a target stretched over its parent has no size delta of its own.
    const float targetWidth = megaJobCardExpandTarget ? megaJobCardExpandTarget->Rect().width : 0.0F;
    const float height = _mainHolder ? _mainHolder->SizeDelta().y : 0.0F;
    // The width is the target's, capped at the maximum: a target 50 wider than the cap gives the
    // cap, one 50 narrower gives its own width, and no target gives 0. The height stays the card's
    // own. It is worked out once, so a later resize of the target is not followed.
    _animations.SetAttribute("expandCardSize", Engine::Vector2(std::min(targetWidth, MAX_EXPAND_CARD_WIDTH), height));

    if (_expandedTrainCardTemplate && _expandedCardParent && services.LocomotiveModel != nullptr) {
        for (const auto& slot : _megaJobData->Slots) {
            const auto* locomotive =
                services.LocomotiveModel->GetLocomotiveData(Ids::LocomotiveReferenceId(slot.Locomotive.LocomotiveReference));
            // A slot whose locomotive is not in the model gets no item, so the card can list fewer
            // locomotives than the job has slots.
            if (locomotive == nullptr) continue;
            auto* item = Engine::Instantiate(_expandedTrainCardTemplate,
                                             Engine::Ref<Engine::Transform>(_expandedCardParent.Get()));
            // Activated explicitly, so an inactive template still yields visible items.
            item->SceneObject()->SetActive(true);
            item->Init(*locomotive);
        }
    }
    // Comes after the loop, as the layout has to include every item just created.
    if (auto* layout = _expandedCardsLayout.Get()) layout->LateAlign();
    UpdateState();
    RefreshSpeedUpButton();
}

void MegaJobFoldingCardBehaviour::ChangeTrainState(const std::string& state) {
    // Remembered even when there is no state manager to show it.
    _trainState = state;
    if (auto* manager = _trainStateStateManager.Get()) manager->ChangeStateTo(state);
}

// Picks one state by fixed precedence: leaving, time left, waiting for a rail, unloading,
// arriving. The facts can overlap, so reordering the branches changes what the player sees.
void MegaJobFoldingCardBehaviour::UpdateState() {
    PresentationContext* context = Context();
    if (context == nullptr || _megaJobData == nullptr) return;
    const PresentationServices& services = context->Services();
    if (auto* layout = _labelContentLayout.Get()) layout->Align();
    // Measured against server time, so the device clock has no influence. Once the job has
    // finished this is zero or negative.
    const System::TimeSpan left = _megaJobData->FinishedAt - services.ServerNow();
    TextExtensions::SetText(_timer.Get(), ::Utils::TimeSpanUtils::ToAutoFormattedString(left));
    RefreshSpeedUpButton();
    if (auto* view = _viewButton.Get()) view->SetInteractable(true);

    const MegaJobId& id = _megaJobData->DefinitionId;
    const auto facts = ::Game::Presentation::Popups::ReadMegaJobTrainFacts(*context, *_megaJobData);
    const bool leaving = facts.Leaving;
    const bool waiting = facts.Waiting;
    const bool arriving = facts.Arriving;
    const bool atUnload = facts.Unloading;
    // Strictly greater than zero: with a finish at 12:00:00, a server time of 11:59:30 leaves 30
    // seconds and counts as time left, while 12:00:00 itself counts as finished.
    const bool timeLeft = left.TotalSeconds() > 0.0;
    // Follows the train facts alone and not the state chosen below.
    IsIdle = arriving || atUnload;
    bool viewable = true;
    // Tested before the time, because a departing train usually still has its whole route ahead
    // and would otherwise be shown as en route. The time only selects between the two departing
    // states.
    if (leaving) {
        ChangeTrainState(timeLeft ? _departingState : _priorityDepartingState);
    } else if (timeLeft) {
        ChangeTrainState(_enRouteState);
        // Counts the record's slots and not the items created, so a locomotive missing from the
        // model is still included.
        if (auto* text = _onRouteText.Get())
            text->SetText(::Utils::NumberExtensions::ToCV3Format(static_cast<std::int32_t>(_megaJobData->Slots.size())));
        viewable = false;
    } else if (waiting) {
        // The time is up but the train still waits for a rail, so viewing is turned off as it is
        // en route.
        ChangeTrainState(_priorityWaitingForRailState);
        viewable = false;
    } else if (atUnload) {
        ChangeTrainState(_arrivedState);
    } else if (arriving) {
        ChangeTrainState(_priorityArrivingState);
    } else {
        // Reached when the time is up and none of the facts holds. It is logged as a warning and
        // shown as arriving, with viewing left on.
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Warning,
            System::String::Format("Train {0} is in unknown state: isAtTheStation:{1}, isOnRoute:{2}, isWaitingForSpawn:{3}",
                                   _megaJobDefinition != nullptr ? _megaJobDefinition->NameLocaKey : id.Id(),
                                   leaving ? "True" : "False", timeLeft ? "True" : "False", waiting ? "True" : "False"));
        ChangeTrainState(_priorityArrivingState);
    }
    if (auto* view = _viewButton.Get()) view->SetInteractable(viewable);
}

// Part of each UpdateState, so the price is brought up to date together with the countdown.
void MegaJobFoldingCardBehaviour::RefreshSpeedUpButton() {
    PresentationContext* context = Context();
    auto* button = _speedUpButton.Get();
    if (context == nullptr || button == nullptr || _megaJobData == nullptr) return;
    ::Game::Presentation::Popups::ShowMegaJobSpeedUpPrice(*context, *button, *_megaJobData);
}

void MegaJobFoldingCardBehaviour::OnSpeedUpClicked(bool isEnabled) {
    if (!isEnabled || _megaJobData == nullptr) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Only a successful speed-up changes the display. Updating at once spares the player the old
    // countdown until the next refresh.
    if (::Game::Presentation::Popups::SpeedUpMegaJob(*context, *_megaJobData)) UpdateState();
}

void MegaJobFoldingCardBehaviour::OnViewClicked(bool) {
    PresentationContext* context = Context();
    if (context == nullptr || _megaJobData == nullptr) return;
    Managers::TrainyardManager* trainyard = context->TrainyardManager();
    TrainAI::TrainyardStation* station = trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
    Trainyard::TrainyardTrain* train = station != nullptr ? station->GetMegaJobTrain(_megaJobData->DefinitionId) : nullptr;
    // The chain ends quietly when any link is missing. The vehicle check has to precede the
    // leading transform, which needs a vehicle to refer to.
    if (train == nullptr || !train->HasVehicles()) return;
    Engine::Transform* leading = train->LeadingVehicleTransform();
    const auto* convoy = train->ConvoyData();
    // A train standing at the station is only focused on, and this event leaves the request to
    // close popups untouched. In any other state, and also without convoy data, the camera starts
    // to follow and asks for all popups to close.
    if (convoy != nullptr && convoy->State() == Game::Model::Train::VehicleState::OnStation) {
        Camera::WorldCameraEvents::CameraFocusEvent focus;
        focus.FollowObject = Engine::Ref<Engine::Transform>(leading);
        TriggerEvent(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(std::move(focus)));
        return;
    }
    Camera::WorldCameraEvents::CameraStartFollowEvent follow;
    follow.FollowObject = Engine::Ref<Engine::Transform>(leading);
    follow.ShouldCloseAllPopups = true;
    follow.IsCargoTrain = true;
    // The train is identified by the first vehicle in its asset data. Missing convoy data, an
    // empty list or a null first entry gives an empty id.
    follow.TrainId = convoy != nullptr && !convoy->VehiclesAssetData.empty() && convoy->VehiclesAssetData.front()
                         ? convoy->VehiclesAssetData.front()->Id
                         : std::string();
    TriggerEvent(std::make_shared<Camera::WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
}

void MegaJobFoldingCardBehaviour::OnFoldingClicked(bool) {
    // Clicks during an expansion are dropped, so the graph is not told to collapse halfway
    // through.
    if (_isFoldingAnimationInProgress) return;
    if (!_isCardExpanded) {
        // The flags change before the callback and the animation, so code run by either already
        // sees an expanding card. The callback comes before Play, which lets the owner prepare for
        // the expansion before it starts.
        _isCardExpanded = true;
        _isFoldingAnimationInProgress = true;
        if (_onStartExpand) _onStartExpand(_cardIndex);
        _animations.Play("OnPlayExpand");
        return;
    }
    _animations.Play("OnPlayCollapse");
}

void MegaJobFoldingCardBehaviour::OnExpandComplete(const Engine::UIGraph::GraphDataPtr&) { _isFoldingAnimationInProgress = false; }

// The card counts as expanded until the collapse has ended. The callback comes last so that its
// receiver finds the flags settled and may start another expansion.
void MegaJobFoldingCardBehaviour::OnCollapseComplete(const Engine::UIGraph::GraphDataPtr&) {
    _isCardExpanded = false;
    _isFoldingAnimationInProgress = false;
    if (_onCompleteCollapse) _onCompleteCollapse(_cardIndex);
}

// With collapseCard the flags are reset directly, without waiting for a completion event. A card
// caught in mid-expansion is thus folded and ready for the next click. Without it the folding is
// left alone and only the state is updated.
void MegaJobFoldingCardBehaviour::Refresh(bool collapseCard) {
    if (collapseCard) {
        _isCardExpanded = false;
        _isFoldingAnimationInProgress = false;
        _animations.Play("OnPlayCollapseImmediately");
    }
    UpdateState();
}

// This and the next method only play a graph event; the expanded and in-progress flags stay as
// they are.
void MegaJobFoldingCardBehaviour::ShowWhenFoldingProcess() { _animations.Play("OnShowWhenFoldingProcess"); }
void MegaJobFoldingCardBehaviour::HideWhenFoldingProcess() { _animations.Play("OnHideWhenFoldingProcess"); }

} // namespace Game::Presentation::UI::Popups
