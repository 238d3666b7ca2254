#pragma once
// What the rewarded-video strategies of buy buttons and of kit buttons share: when a video may be
// shown, and the play of one video for a tap with its answer.
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoStrategy.h"
#include "System/DateTime.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets::VideoAdPlayback {

inline constexpr const char* RewardedWithoutAdKey = "SYS014";
inline constexpr const char* FailedKey = "SYS015";
inline constexpr float NotificationSeconds = 2.0F;
inline constexpr const char* StrategyTag = "VideoStrategy";

// The later of the strategy's own time and the ads manager's next-ad time.
System::DateTime AvailableFrom(const PresentationContext& context, System::DateTime own);

// Plays the placement's rewarded video for a tap: onAdStarted with the server time, OnShowVideo
// queued, the video asked of the ads manager (no manager: a failure). The answer shows "SYS014"
// for a reward without an ad, or "SYS015" and logs the failure; then `disable` and `answer` run
// (a reward answers first, a failure disables first) and OnVideoClosed is queued. Once `alive`
// has expired only `answer` runs.
void Play(PresentationContext& context, Managers::AdPlacementId placement,
          const std::function<void(System::DateTime)>& onAdStarted, std::weak_ptr<bool> alive,
          std::function<void()> disable, std::function<void(bool success)> answer);

// When a video button looks again: once, when its available-from time comes, and on the next tick
// after ads become available or any video starts. A member of its strategy; it stops with it.
class VideoAdRefresh {
public:
    // describe names the button in the debug lines; update is the strategy's state update.
    VideoAdRefresh(PresentationContext* context, std::function<std::string()> describe, std::function<void()> update);
    ~VideoAdRefresh();
    VideoAdRefresh(const VideoAdRefresh&) = delete;
    VideoAdRefresh& operator=(const VideoAdRefresh&) = delete;

    // A refresh when `from` is later than the server time; the two subscriptions, once.
    void Start(System::DateTime from);
    // Unsubscribes and unschedules, as far as the application still runs.
    void Stop();

private:
    void OnAdAvailable(const Managers::AdEvents::OnAdAvailable& evt);
    void OnShowVideo(const VideoButtonEvents::OnShowVideo& evt);
    void Schedule(double delay);
    void Run();

    PresentationContext* _context;
    std::function<std::string()> _describe;
    std::function<void()> _update;
    bool _subscribed = false;
    bool _scheduled = false;
};

} // namespace Game::Presentation::SharedWidgets::VideoAdPlayback
