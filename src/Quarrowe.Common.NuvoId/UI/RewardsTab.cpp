/*
 * Matches the hub's rewards to the tiles and keeps each tile's look in step with its countdown.
 * LoadData waits for the hub config if need be, finds the entry of this project and calls Init on
 * every tile whose type maps to an offered reward name. Init stores the reward and the shared
 * login context; until then a tile's Tick does nothing. RefreshUI then picks the locked, counting
 * or ready look, and Tick calls it again when that look no longer fits the time left. A click
 * stops the pulse, hands the reward's name to the login context and asks for fresh notifications
 * after a delay.
 */
#include "Quarrowe.Common.NuvoId/UI/RewardsTab.h"

#include <cmath>

#include "Engine/Math/Vector3.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "System/String.h"

namespace Quarrowe::Common::NuvoId::UI {

// LoadData finds a tile's reward by comparing these strings with the names in the hub config, so
// they must stay equal to the names used there.
const char* RewardTabTypeConfigName(RewardTabType type) noexcept {
    switch (type) {
        case RewardTabType::DailyGift: return "daily_gift";
        case RewardTabType::RedeemGiftCode: return "redeem_code";
        case RewardTabType::WheelOfFortune: return "wheel_of_fortune";
        case RewardTabType::NuvoBoost: return "nuvo_boost";
        case RewardTabType::MarketingConsentBonus: return "marketing_consent_bonus";
        case RewardTabType::None: break;
    }
    // Reached for None and for an int cast to a value outside the enum.
    return "";
}

void SimpleScaleAnimator::StartAnimating() {
    // The sine swings around the midpoint: with 0.9 and 1.05 the midpoint is 0.975 and the range
    // 0.075, so the scale runs from 0.9 to 1.05.
    _originalScale = (minScale + maxScale) / 2.0F;
    _scaleRange = maxScale - _originalScale;
    _animating = true;
}

void SimpleScaleAnimator::StopAnimating() {
    // Before the first start _originalScale is still 0, so without this check the StopAnimating
    // call in Init would shrink the tile to nothing.
    if (!_animating) return;
    _animating = false;
    SetScale(_originalScale);
}

void SimpleScaleAnimator::Update() {
    if (!_animating) return;
    // The phase comes from the game time, not from the moment of starting, so animators of equal
    // speed pulse in step.
    SetScale(_originalScale + _scaleRange * std::sin(Engine::Time::GameTime() * speed));
}

void SimpleScaleAnimator::SetScale(float scale) {
    if (_animationTransform) _animationTransform->SetLocalScale(Engine::Vector3(scale, scale, scale));
}

bool RewardTabBehaviour::IsThisRewardTabByConfigName(const std::string& configName) const {
    // A tile of type None matches no name at all, not even the one its type maps to.
    return _rewardTabType != RewardTabType::None && configName == RewardTabTypeConfigName(_rewardTabType);
}

void RewardTabBehaviour::Init(std::shared_ptr<LoginContext> loginContext, Backend::NuvoHubRewardData nuvoHubRewardData) {
    _loginContext = std::move(loginContext);
    _nuvoHubRewardData = std::move(nuvoHubRewardData);
    if (_nuvoHubRewardData->allow) {
        Utils::SceneObjectUtils::SetOnClickListener(
            _openCgaButton, System::Delegate<void()>::Bind<&RewardTabBehaviour::OnOpenClicked>(this));
    }
    // Init may run again on the same tile, so the pulse is switched both ways: on while a forced
    // redeem code is stored, otherwise back to rest.
    if (_animator) {
        if (_nuvoHubRewardData->name == "redeem_code" && _loginContext && _loginContext->HasStoredNewForcedRedeemCode()) {
            _animator->StartAnimating();
        } else {
            _animator->StopAnimating();
        }
    }
    RefreshUI();
}

System::TimeSpan RewardTabBehaviour::GetTimeToClaim(const System::DateTime& utcNow) const {
    // Zero stands for missing data as well as for no notification of this name; RefreshUI treats
    // both as ready to claim.
    if (!_loginContext || !_loginContext->Notifications || !_nuvoHubRewardData) return System::TimeSpan::Zero;
    const std::string name = _nuvoHubRewardData->name.value_or("");
    for (const auto& notification : *_loginContext->Notifications) {
        if (notification.Name == name) return notification.GetTimeToShow(utcNow);
    }
    return System::TimeSpan::Zero;
}

std::string RewardTabBehaviour::FormatCountdown(const System::TimeSpan& time) {
    // Days go into the hours: 1 day, 2 hours, 3 minutes and 4 seconds give 26:03:04. D2 is a
    // minimum width, so 100 hours print as three digits.
    return System::String::Format("{0:D2}:{1:D2}:{2:D2}", time.Days() * 24 + time.Hours(), time.Minutes(),
                                  time.Seconds());
}

namespace {
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void RewardTabBehaviour::RefreshUI() {
    // Everything is switched off first, so each branch below only turns on what its look needs and
    // nothing stays from the look before.
    _countdownShown = false;
    SetActive(_notificationIcon, false);
    if (_countdownText) _countdownText->SceneObject()->SetActive(false);
    SetActive(_allowedTextSceneObject, false);
    SetActive(_notAllowedTextSceneObject, false);
    SetActive(_buttonLinkIcon, false);
    if (_openCgaButton) _openCgaButton->SetInteractable(false);
    if (!_nuvoHubRewardData || !_nuvoHubRewardData->allow) {
        SetActive(_notAllowedTextSceneObject, true);
        return;
    }
    const System::TimeSpan left = GetTimeToClaim(System::DateTime::UtcNow());
    if (_openCgaButton) _openCgaButton->SetInteractable(true);
    if (left > System::TimeSpan::Zero) {
        if (_countdownText) {
            _countdownText->SceneObject()->SetActive(true);
            _countdownText->SetText(FormatCountdown(left));
        }
        SetActive(_buttonLinkIcon, true);
        _countdownShown = true;
        return;
    }
    // The badge goes away with the first click and stays away, since nothing sets _clicked back to
    // false.
    SetActive(_notificationIcon, !_clicked && _rewardTabType != RewardTabType::RedeemGiftCode);
    SetActive(_allowedTextSceneObject, true);
    SetActive(_buttonLinkIcon, true);
}

void RewardTabBehaviour::Update() { Tick(System::DateTime::UtcNow()); }

void RewardTabBehaviour::Tick(const System::DateTime& utcNow) {
    if (!_nuvoHubRewardData) return;
    const System::TimeSpan left = GetTimeToClaim(utcNow);
    // A time below zero takes an allowed tile from the countdown to the ready look; a positive
    // time without a countdown on screen means one has to be started. In the other cases only the
    // digits are rewritten.
    if (left < System::TimeSpan::Zero || (left > System::TimeSpan::Zero && !_countdownShown)) {
        RefreshUI();
    } else if (_countdownText) {
        _countdownText->SetText(FormatCountdown(left));
    }
}

void RewardTabBehaviour::OpenWebAuthorizedUrl() {
    if (_animator) _animator->StopAnimating();
    // Set before RefreshUI, which reads it to drop the badge.
    _clicked = true;
    RefreshUI();
    if (!_loginContext || !_nuvoHubRewardData) return;
    _loginContext->OpenWebAuthorizedUrlForCga(_nuvoHubRewardData->name.value_or(""));
    System::Forget(RequestRefreshLater());
}

System::Task<> RewardTabBehaviour::RequestRefreshLater() {
    // The local copy keeps the login context alive through the wait, and nothing after the wait
    // touches the tile's own members.
    std::shared_ptr<LoginContext> context = _loginContext;
    co_await System::Task<>::Delay(RefreshNotificationsDelaySeconds);
    if (context && context->RefreshNotificationDataAction) context->RefreshNotificationDataAction();
}

void RewardsTab::LoadData() {
    if (!Context) return;
    // Removed before it may be added again below, so repeated calls leave at most one
    // subscription, and none once the config is there.
    Context->OnHubConfigLoaded -= System::Delegate<void()>::Bind<&RewardsTab::LoadData>(this);
    if (!Context->NuvoHubConfig) {
        if (_content) _content->SetActive(false);
        Context->OnHubConfigLoaded += System::Delegate<void()>::Bind<&RewardsTab::LoadData>(this);
        return;
    }
    if (_content) _content->SetActive(true);
    if (!Context->NuvoHubConfig->hub) return;
    const Backend::NuvoHubProjectRewardsData* project = nullptr;
    for (const auto& entry : *Context->NuvoHubConfig->hub) {
        if (entry.project == Context->ProjectCode) {
            project = &entry;
            break;
        }
    }
    if (project == nullptr || !project->allows) return;
    for (const auto& tile : _rewardTabs) {
        if (!tile) continue;
        for (const auto& reward : *project->allows) {
            // The first reward that matches wins; a tile without a match is not initialised here
            // and keeps its state.
            if (!tile->IsThisRewardTabByConfigName(reward.name.value_or(""))) continue;
            tile->Init(Context, reward);
            tile->Transform()->SetSiblingIndex(-reward.priority);
            break;
        }
    }
}

} // namespace Quarrowe::Common::NuvoId::UI
