#pragma once
// The rewarded-video button of a card's price block. It is interactable while the placement's
// cool-down has run out; otherwise it counts down to the later of the cool-down end and the ads
// service's next-ad time and re-checks itself then (or when the ads service reports a change), so
// it turns interactable without a tap. An enabled tap shows a rewarded video and, once the player
// is rewarded, runs the played action.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"

namespace Game::Presentation::UI::Cards {

class VideoAdButtonManager final
    : public Engine::Cloneable<VideoAdButtonManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* RewardedWithoutAdKey = "SYS014";
    static constexpr const char* FailedKey = "SYS015";
    static constexpr const char* RewardTag = "VideoReward";
    static constexpr const char* ExpiredText = "0s";
    static constexpr float NotificationSeconds = 2.0F;

    VideoAdButtonManager() = default;
    // The template's settings; a copy holds no actions and no pending re-check.
    VideoAdButtonManager(const VideoAdButtonManager& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    // Optional.
    Engine::Ref<SharedWidgets::CountdownBehaviour> _timer;
    Managers::AdPlacementId _adPlacementId = Managers::AdPlacementId::None;
    bool _collectRewardsAutomatic = false;

    void Initialize(std::function<void()> onVideoAdPlayedAction, std::function<void()> onVideoAdAvailableAction);
    void SetAd(Managers::AdPlacementId placement);
    bool IsVideoAvailable() const;
    void SetOnVideoAdAvailableAction(std::function<void()> action) { _onVideoAdAvailableAction = std::move(action); }
    void CleanUp();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_timer);
    }
    std::string TypeName() const override { return "VideoAdButtonManager"; }

protected:
    void OnDestroy() override;

private:
    void OnClick(bool isEnabled);
    void OnVideoAnswer(bool rewarded, bool adShown, Managers::AdFailReason failReason);
    void OnAdAvailableEvent(const Managers::AdEvents::OnAdAvailable& evt);
    // The re-check: the stored placement shown again, then the availability action.
    void OnAdAvailable();
    void Subscribe();
    void Unsubscribe();
    void CancelRecheck();

    std::function<void()> _onVideoAdPlayedAction;
    std::function<void()> _onVideoAdAvailableAction;
    bool _subscribed = false;
    bool _scheduled = false;
    // Expires with the component: a video answer that arrives after that is dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Presentation::UI::Cards
