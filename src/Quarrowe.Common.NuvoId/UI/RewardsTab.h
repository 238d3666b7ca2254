#pragma once
// The rewards tab: one tile per reward the account hub offers this game, ordered and enabled by
// the hub configuration, counting down to the account notification of its reward and then
// showing itself ready (with a badge, except the redeem-code tile).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdData.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "Quarrowe.Common.NuvoId/UI/TabView.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::NuvoId::UI {

enum class RewardTabType : int { None = 0, DailyGift = 1, RedeemGiftCode = 2, WheelOfFortune = 3, NuvoBoost = 4, MarketingConsentBonus = 5 };
// The hub reward name that selects a tile of the type; empty for None.
const char* RewardTabTypeConfigName(RewardTabType type) noexcept;

// A pulse of the tile's scale between minScale and maxScale.
class SimpleScaleAnimator : public Engine::Cloneable<SimpleScaleAnimator> {
public:
    Engine::Ref<Engine::UIRect> _animationTransform;
    float minScale = 0.9F;
    float maxScale = 1.05F;
    float speed = 2.5F;

    bool Animating() const noexcept { return _animating; }
    void StartAnimating();
    // Back to the midpoint scale; nothing while not animating.
    void StopAnimating();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_animationTransform); }
    std::string TypeName() const override { return "SimpleScaleAnimator"; }

protected:
    void Update() override;

private:
    void SetScale(float scale);
    bool _animating = false;
    float _scaleRange = 0.0F;
    float _originalScale = 0.0F;
};

class RewardTabBehaviour : public Engine::Cloneable<RewardTabBehaviour> {
public:
    static constexpr double RefreshNotificationsDelaySeconds = 60.0;

    Engine::Ref<Engine::Button> _openCgaButton;
    Engine::Ref<Engine::SceneObject> _allowedTextSceneObject;
    Engine::Ref<Engine::SceneObject> _notAllowedTextSceneObject;
    Engine::Ref<Engine::TextComponent> _countdownText;
    Engine::Ref<Engine::SceneObject> _notificationIcon;
    RewardTabType _rewardTabType = RewardTabType::None;
    Engine::Ref<SimpleScaleAnimator> _animator;
    Engine::Ref<Engine::SceneObject> _buttonLinkIcon;

    void Init(std::shared_ptr<LoginContext> loginContext, Backend::NuvoHubRewardData nuvoHubRewardData);
    void RefreshUI();
    bool IsThisRewardTabByConfigName(const std::string& configName) const;
    void OpenWebAuthorizedUrl();
    // The time until the tile's notification starts; zero without one.
    System::TimeSpan GetTimeToClaim(const System::DateTime& utcNow) const;
    // "HH:mm:ss" with the whole hours (days counted in).
    static std::string FormatCountdown(const System::TimeSpan& time);
    // The per-frame step at a given time.
    void Tick(const System::DateTime& utcNow);

    bool CountdownShown() const noexcept { return _countdownShown; }
    bool Clicked() const noexcept { return _clicked; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_openCgaButton);
        map(_allowedTextSceneObject);
        map(_notAllowedTextSceneObject);
        map(_countdownText);
        map(_notificationIcon);
        map(_animator);
        map(_buttonLinkIcon);
    }
    std::string TypeName() const override { return "RewardTabBehaviour"; }

protected:
    void Update() override;

private:
    void OnOpenClicked() { OpenWebAuthorizedUrl(); }
    System::Task<> RequestRefreshLater();

    std::optional<Backend::NuvoHubRewardData> _nuvoHubRewardData;
    std::shared_ptr<LoginContext> _loginContext;
    bool _clicked = false;
    bool _countdownShown = false;
};

class RewardsTab : public Engine::Cloneable<RewardsTab, TabViewOf<LoginContext>> {
public:
    Engine::Ref<Engine::SceneObject> _content;
    std::vector<Engine::Ref<RewardTabBehaviour>> _rewardTabs;

    void Init() override { LoadData(); }
    void LoadData();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_content);
        map(_rewardTabs);
    }
    std::string TypeName() const override { return "RewardsTab"; }
};

} // namespace Quarrowe::Common::NuvoId::UI
