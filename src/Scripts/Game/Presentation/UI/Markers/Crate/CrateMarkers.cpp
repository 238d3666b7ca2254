/*
 * Leads a crate marker through its show animation, the shaking taps and the claim, and a premium
 * marker through its single claiming tap. For the plain marker, PlayAnimation raises a flag that
 * blocks taps until the graph's completion event lowers it again in OnCompleteAnimation. Init and
 * every material change run RefreshClaimState, which only picks the look for a full or free
 * warehouse; the claim itself is decided by the CanClaim callback at the tap.
 */
#include "Scripts/Game/Presentation/UI/Markers/Crate/CrateMarkers.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Markers {

namespace {

using Listener = Quarrowe::Common::UxLibrary::UXLibAnimations::Listener;

// Only the first item of a reward is shown. Null stands for missing parameters, crate or reward
// and for an empty list. The pointer leads into the item list, so callers use it at once and don't
// store it.
const Game::Model::ValueObjects::Item* FirstReward(const CrateMarkerParameters* data) {
    if (data == nullptr || data->CrateData == nullptr || !data->CrateData->Reward) return nullptr;
    const auto& items = data->CrateData->Reward->Items();
    return items && !items->empty() ? &items->front() : nullptr;
}

void HideShine(Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect* shine) {
    if (shine == nullptr) return;
    shine->KillTweens();
    shine->DeactivateObject();
}

} // namespace

void CrateMarker::Init(const std::shared_ptr<CrateMarkerParameters>& data) {
    if (!data) return;
    _initialData = data;
    _clickCounter = 0;
    _isAnimationInProgress = false;
    _isFinished = false;
    if (!_registered) {
        // Listening starts before the first animation plays, so even a completion raised right
        // away is heard. The flag keeps a second Init from adding both registrations again.
        _animations.AddListener(CompleteAnimationEvent, Listener::Bind<&CrateMarker::OnCompleteAnimation>(this));
        RegisterEvent<&CrateMarker::OnMaterialChanged>();
        _registered = true;
    }
    HideShine(_shineEffect.Get());
    PlayAnimation("OnInitialize");
    if (const auto* reward = FirstReward(data.get())) {
        PresentationContext* context = Context();
        if (auto* image = _materialImage.Get(); image != nullptr && context != nullptr && context->HasAssets() &&
                                                context->Services().Definitions != nullptr) {
            if (auto material = context->Services().Definitions->Find<::Definitions::MaterialDefinition>(reward->Value))
                context->Assets().LoadSprite(image, material->SpriteId, false);
        }
        if (auto* amount = _materialAmount.Get()) {
            if (Engine::TextComponent* text = amount->Text.Get())
                text->SetText(::Utils::NumberExtensions::ToCV3Format(reward->Amount));
        }
    }
    RefreshClaimState();
    // Counter 0 selects the show animation; the shakes begin at 1.
    PlayClickAnimation(0);
}

void CrateMarker::OnDestroy() {
    if (!_registered) return;
    _animations.RemoveListener(CompleteAnimationEvent, Listener::Bind<&CrateMarker::OnCompleteAnimation>(this));
    UnregisterEvent<&CrateMarker::OnMaterialChanged>();
    _registered = false;
}

void CrateMarker::OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
    RefreshClaimState();
}

void CrateMarker::RefreshClaimState() {
    const auto* reward = FirstReward(_initialData.get());
    auto* states = _materialStateManager.Get();
    if (reward == nullptr || states == nullptr) return;
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    // Only a material that counts towards the storage limit can meet a full warehouse: occupancy
    // 200 at capacity 200 is full, 199 is not, whatever the reward's amount. Without a warehouse
    // model the possible state is shown.
    const bool full = reward->Id == ::Definitions::ItemCategoryEnum::material && warehouse != nullptr &&
                      warehouse->IsCountedForStorageLimit(Game::Model::Identifiers::MaterialId(reward->Value)) &&
                      warehouse->Occupancy() >= warehouse->Capacity();
    states->ChangeStateTo(full ? _unloadMaterialImpossibleState : _unloadMaterialPossibleState);
}

void CrateMarker::PlayAnimation(const std::string& eventName) {
    // A shake lasts until its graph says it is over; without a graph it is over at once.
    if (!_animations.IsPossibleToUse()) return;
    // Raised before Play, so a completion that arrives inside Play is not overwritten.
    _isAnimationInProgress = true;
    _animations.Play(eventName);
}

void CrateMarker::PlayClickAnimation(int counter) {
    switch (counter) {
    case 0: PlayAnimation("OnShow"); break;
    case 1:
        HideShine(_shineEffect.Get());
        PlayAnimation("OnPlayLevel01");
        break;
    case 2: PlayAnimation("OnPlayLevel02"); break;
    case 3: PlayAnimation("OnPlayLevel03"); break;
    default: break;
    }
}

void CrateMarker::OnCompleteAnimation(const Engine::UIGraph::GraphDataPtr&) {
    _isAnimationInProgress = false;
    // The shine starts only when an animation ends before the first tap. Later completions leave
    // it hidden, as the first shake put it away.
    if (_clickCounter != 0) return;
    if (auto* shine = _shineEffect.Get()) {
        shine->ActivateObject();
        shine->Play();
    }
}

void CrateMarker::OnMarkerClicked() {
    // Taps during an animation are dropped, not queued; they neither count nor reach the base
    // class.
    if (_isAnimationInProgress || _isFinished) return;
    MarkerBase<void>::OnMarkerClicked();
    // With a maximum of 3, the first three taps find 0, 1 and 2 and raise the counter to 3; the
    // fourth goes on to the claim. The counter stays at 3, so after a refusal the next tap asks
    // again without another shake.
    if (_clickCounter < ClickCounterMax) {
        ++_clickCounter;
        PlayClickAnimation(_clickCounter);
        return;
    }
    // The local copy keeps the parameters alive while their callbacks run, even if one of them
    // gives the marker new data.
    const auto data = _initialData;
    if (data != nullptr && data->CanClaim && data->CanClaim()) {
        // Set before the callback, so a tap raised from within it is ignored.
        _isFinished = true;
        if (data->OnClickMarker) data->OnClickMarker();
        return;
    }
    if (PresentationContext* context = Context()) Cards::ShowText(*context, WarehouseFullKey, 2.0F);
}

void CratePremiumMarker::Init(const std::shared_ptr<CratePremiumMarkerParameters>& data) {
    if (!data) return;
    _initialData = data;
    _isFinished = false;
    if (auto* shine = _shineEffect.Get()) {
        shine->ActivateObject();
        shine->Play();
    }
}

void CratePremiumMarker::OnMarkerClicked() {
    if (_isFinished) return;
    MarkerBase<void>::OnMarkerClicked();
    // The marker finishes even when no callback was given; only another Init makes it tappable
    // again.
    _isFinished = true;
    HideShine(_shineEffect.Get());
    if (const auto data = _initialData; data != nullptr && data->OnClickMarker) data->OnClickMarker();
}

} // namespace Game::Presentation::UI::Markers
