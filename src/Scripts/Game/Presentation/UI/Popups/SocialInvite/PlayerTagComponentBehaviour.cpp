/*
 * Shows the tag's reward state, asks for an invite link, shares it and plays the collect animation
 * afterwards. Initialize takes the model, fills the texts and images and binds the buttons, while
 * RefreshReward picks one of the three visual states and remembers the material and amount to fly
 * later. A tap on invite sends a command and waits for the link event, whose handler stores
 * whether a reward came with the link. Both the share callback and a regained focus lead to
 * PlayCollectAnimation, where _isCollectClaim lets just the first of them play.
 */
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/PlayerTagComponentBehaviour.h"

#include <exception>
#include <string>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/NativeUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteCommands.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace SI = Game::Model::SocialInvite;

// Every model and widget here may be absent. Without a context the model pointer is null too, so
// RefreshReward ends in the NoReward state and no event is registered.
void PlayerTagComponentBehaviour::Initialize() {
    PresentationContext* context = Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    _socialInviteModel = models != nullptr ? models->GetReadOnly<SI::ISocialInviteModel>() : nullptr;
    // OnClickInvite disables this button until the link event arrives. A tag that was cleaned up
    // while still waiting would otherwise start again with a disabled button.
    if (auto* invite = _inviteButton.Get()) invite->SetInteractable(true);
    RefreshReward();
    if (context != nullptr && context->HasAssets()) {
        if (auto* image = _tagMainBgImage.Get()) context->Assets().LoadSprite(image, TagBackgroundSprite, false);
        if (auto* image = _tagAdditionalBgImage.Get())
            context->Assets().LoadSprite(image, TagAdditionalBackgroundSprite, false);
    }
    const auto* player = models != nullptr ? models->GetReadOnly<Game::Model::Player::IPlayerModel>() : nullptr;
    if (auto* name = _companyNameText.Get(); name != nullptr && player != nullptr) name->SetText(player->GetData().Name);
    // The click actions reach the tag through a Ref and test it on each click, so they do not
    // depend on a raw this pointer.
    const Engine::Ref<PlayerTagComponentBehaviour> self(this);
    if (auto* invite = _inviteButton.Get()) {
        invite->SetOnClickAction([self](bool isEnabled) {
            if (auto* tag = self.Get()) tag->OnClickInvite(isEnabled);
        });
    }
    if (auto* profile = _companyProfileButton.Get()) {
        profile->SetOnClickAction([self](bool isEnabled) {
            if (auto* tag = self.Get()) tag->OnClickCompanyProfile(isEnabled);
        });
    }
    // A repeated call does not register the handler twice, because the flag stays set until
    // CleanUp.
    if (!_initialized && context != nullptr) RegisterEvent<&PlayerTagComponentBehaviour::OnRewardChanged>();
    _initialized = context != nullptr;
}

// Chooses the state: no defined reward gives NoReward, a claimable one gives Reward, and one that
// is still waiting gives Timer. It runs at the start and again on each reward change.
void PlayerTagComponentBehaviour::RefreshReward() {
    PresentationContext* context = Context();
    // The old tick goes first. Reward and NoReward need none, and a second refresh in the Timer
    // state would otherwise add another one.
    if (context != nullptr && context->Scheduler() != nullptr) Unschedule(Callback<&PlayerTagComponentBehaviour::RefreshTimer>());
    const auto reward = _socialInviteModel != nullptr ? _socialInviteModel->GetDefinedRewardItem() : std::nullopt;
    if (!reward) {
        ChangeState(_noRewardState);
        return;
    }
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    // The scaled amount is both shown and flown. Without a warehouse model the defined amount is
    // used as it stands.
    const Game::Model::ValueObjects::Item scaled = warehouse != nullptr ? warehouse->ScaleItem(*reward, false) : *reward;
    if (_socialInviteModel->IsAvailableToClaim()) {
        ChangeState(_rewardState);
        std::string sprite;
        auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        if (definitions != nullptr) {
            if (const auto material = definitions->Find<::Definitions::MaterialDefinition>(scaled.Value))
                sprite = material->PreviewSpriteId();
        }
        if (auto* component = _rewardComponent.Get()) {
            // A non-empty sprite implies a non-null context, since the sprite is filled only from
            // the context's definitions. That is why the context is not tested again here.
            if (auto* image = component->Image.Get(); image != nullptr && !sprite.empty() && context->HasAssets())
                context->Assets().LoadSprite(image, sprite, false);
            if (auto* text = component->Text.Get()) text->SetText(std::to_string(scaled.Amount));
            if (auto* layout = component->Layout.Get()) layout->Align();
        }
        // Written in the claimable branch only, so the values survive a later switch to Timer or
        // NoReward and PlayCollectAnimation can still use them after the claim.
        _collectMaterialId = Game::Model::Identifiers::MaterialId(scaled.Value);
        _collectAmount = scaled.Amount;
        _collectSprite = sprite;
        return;
    }
    // Writes the text once before the state is shown, so the countdown does not appear with an old
    // value until the first tick.
    RefreshTimer();
    if (context != nullptr && context->Scheduler() != nullptr)
        Schedule(Callback<&PlayerTagComponentBehaviour::RefreshTimer>(), 1.0, 1.0);
    ChangeState(_timerState);
}

void PlayerTagComponentBehaviour::RefreshTimer() {
    auto* timer = _timerComponent.Get();
    if (timer == nullptr || _socialInviteModel == nullptr) return;
    System::TimeSpan left = _socialInviteModel->GetTimeSecToNextClaim();
    // The claim time may already have passed when the tick runs: minus 3 seconds is shown as zero,
    // not as a negative time.
    if (left < System::TimeSpan::Zero) left = System::TimeSpan::Zero;
    if (auto* text = timer->Text.Get()) text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(left));
    if (auto* layout = timer->Layout.Get()) layout->Align();
}

void PlayerTagComponentBehaviour::OnRewardChanged(const SI::SocialInviteEvents::SocialInviteRewardChangedEvent&) {
    RefreshReward();
}

void PlayerTagComponentBehaviour::OnClickInvite(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Blocks a second request while the first is pending. The link handler enables the button
    // again.
    if (auto* invite = _inviteButton.Get()) invite->SetInteractable(false);
    // Registered before the command is processed, so that an event raised during Process is not
    // missed. The flag keeps the registration single.
    if (!_listeningForLink) RegisterEvent<&PlayerTagComponentBehaviour::OnSocialInviteLinkGenerated>();
    _listeningForLink = true;
    if (auto* commands = context->Services().CommandProcessor) commands->Process(SI::SocialInviteGenerateLinkInput{});
}

void PlayerTagComponentBehaviour::OnSocialInviteLinkGenerated(const SI::SocialInviteEvents::SocialInviteLinkGeneratedEvent& evt) {
    _isCollectClaim = evt.IsAvailableToClaim;
    if (auto* invite = _inviteButton.Get()) invite->SetInteractable(true);
    // The handler listens for one link per tap and removes itself here; the next tap registers it
    // again.
    if (_listeningForLink) UnregisterEvent<&PlayerTagComponentBehaviour::OnSocialInviteLinkGenerated>();
    _listeningForLink = false;
    Log::Debug(System::String::Format("## SHARE SOCIAL INVITE LINK ## [_isCollectClaim: {0}]", _isCollectClaim ? "True" : "False"));
    // The share sheet does not call back: the reward flies when the game regains focus.
    const Engine::Ref<PlayerTagComponentBehaviour> self(this);
    try {
        Quarrowe::Common::Utils::NativeUtils::ShareText(evt.Link, [self] {
            if (auto* tag = self.Get()) tag->PlayCollectAnimation();
        });
    } catch (const std::exception& error) {
        // No share sheet on this device: the reward, when granted, still flies on the next focus.
        Log::Warning(std::string("The invite link could not be shared: ") + error.what());
    }
}

// The flag is cleared before anything else, so when the share callback and the focus change both
// arrive, the second call returns at once. A missing CollectManager also uses up the claim.
void PlayerTagComponentBehaviour::PlayCollectAnimation() {
    if (!_isCollectClaim) return;
    _isCollectClaim = false;
    Log::Debug("<color=yellow>PlayerTagComponent :: Collect Animation</color>");
    PresentationContext* context = Context();
    auto* collect = context != nullptr ? context->Services().CollectManager : nullptr;
    if (collect != nullptr) collect->Play(_collectMaterialId, _collectSourcePoint.Get(), nullptr, _collectAmount, 0.0F);
}

void PlayerTagComponentBehaviour::OnApplicationFocus(bool hasFocus) {
    Log::Debug(System::String::Format("<color=yellow>PlayerTagComponent :: Application focus {0}</color>",
                                      hasFocus ? "True" : "False"));
    if (hasFocus) PlayCollectAnimation();
}

void PlayerTagComponentBehaviour::OnClickCompanyProfile(bool) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (SoundManager* sounds = context->Sounds()) sounds->PlayAudioClip(Game::Model::ValueObjects::UISoundEffects::ui_click);
    if (auto* navigator = context->ScreenNavigator())
        navigator->NavigateToHQ(::Game::Presentation::Popups::HeadquartersState::COMPANY_PROFILE);
}

void PlayerTagComponentBehaviour::ChangeState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

// Runs when the popup closes and again from OnDestroy. The flags make the second pass skip the
// events already unregistered, and resetting them lets a later Initialize register anew. Without a
// context only the button listeners are removed.
void PlayerTagComponentBehaviour::CleanUp() {
    if (auto* invite = _inviteButton.Get()) invite->RemoveAllListeners();
    if (auto* profile = _companyProfileButton.Get()) profile->RemoveAllListeners();
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (_initialized) UnregisterEvent<&PlayerTagComponentBehaviour::OnRewardChanged>();
    if (_listeningForLink) UnregisterEvent<&PlayerTagComponentBehaviour::OnSocialInviteLinkGenerated>();
    _initialized = false;
    _listeningForLink = false;
    if (context->Scheduler() != nullptr) Unschedule(Callback<&PlayerTagComponentBehaviour::RefreshTimer>());
}

void PlayerTagComponentBehaviour::OnDestroy() { CleanUp(); }

} // namespace Game::Presentation::UI::Popups
