#pragma once
// A rewarded video: the video icon ("2x" for a double reward), enabled once an ad may be shown
// (the later of its own time and the ads manager's next-ad time), a countdown until then. A click
// plays the video; the strategy answers from the ad's outcome and leaves the button disabled until
// the next state update. Every button refreshes when any video starts or ads become available.
#include <functional>
#include <memory>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyButtonStrategy.h"
#include "System/DateTime.h"

namespace Game::Presentation::SharedWidgets {

namespace VideoAdPlayback {
class VideoAdRefresh;
}

struct VideoButtonEvents {
    VideoButtonEvents() = delete;
    struct OnShowVideo {
        QUARROWE_VALUE_EVENT(OnShowVideo, "Game.Presentation.UI.Widgets.Buttons.VideoButtonEvents+OnShowVideo");
        Managers::AdPlacementId Id = Managers::AdPlacementId::None;
        // Server time of the click.
        System::DateTime StartedAt;
    };
    struct OnVideoClosed {
        QUARROWE_VALUE_EVENT(OnVideoClosed, "Game.Presentation.UI.Widgets.Buttons.VideoButtonEvents+OnVideoClosed");
        Managers::AdPlacementId Id = Managers::AdPlacementId::None;
        bool Success = false;
    };
};

class VideoStrategyParameters {
public:
    VideoStrategyParameters(Managers::AdPlacementId adPlacementId, System::DateTime availableFrom, bool isDouble,
                            std::function<bool()> isAvailable, PresentationContext* context,
                            std::function<void(System::DateTime)> onAdStarted)
        : AdPlacementId(adPlacementId), AvailableFrom(availableFrom), IsDouble(isDouble),
          IsAvailable(std::move(isAvailable)), Context(context), OnAdStarted(std::move(onAdStarted)) {}

    Managers::AdPlacementId AdPlacementId;
    System::DateTime AvailableFrom;
    bool IsDouble;
    std::function<bool()> IsAvailable;
    PresentationContext* Context;
    std::function<void(System::DateTime)> OnAdStarted;
};

class VideoStrategy final : public BuyButtonStrategy {
public:
    static constexpr const char* DoubleText = "2x";

    explicit VideoStrategy(VideoStrategyParameters parameters);
    ~VideoStrategy() override;

    bool OverrideEnabledState() const override { return true; }
    void Init(BuyButtonBehaviour& button) override;
    void Dispose() override;
    void OnButtonClick(const ClickCallback& onClick) override;

    void SetEnabled(bool enable);
    void UpdateState();
    // The later of the strategy's own time and the ads manager's next-ad time.
    System::DateTime AvailableFrom() const;

private:
    std::string ButtonText() const;

    Managers::AdPlacementId _adPlacementId;
    System::DateTime _availableFrom;
    bool _isDouble;
    std::function<bool()> _isAvailable;
    std::function<void(System::DateTime)> _onAdStarted;
    std::unique_ptr<VideoAdPlayback::VideoAdRefresh> _refresh;
    // Expires with the strategy: an ad answer that comes after that only answers the click.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Presentation::SharedWidgets
