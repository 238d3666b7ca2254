#pragma once
// A kit button that plays a rewarded video: "2x" on a double reward, interactable once an ad may be
// shown (the later of its own time and the ads manager's next-ad time) and the predicate agrees.
// No countdown: the state is re-evaluated once, when that time comes, and whenever any video starts
// or ads become available. A tap plays the video; its outcome answers the tap and leaves the
// button not interactable until the next state update. Without a placement it stays off.
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/UXLibButtonStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoStrategy.h"
#include "System/DateTime.h"

namespace Game::Presentation::SharedWidgets {

class VideoAdUXLibButtonStrategy final : public UXLibButtonStrategy {
public:
    static constexpr const char* DoubleText = "2x";

    explicit VideoAdUXLibButtonStrategy(VideoStrategyParameters parameters);
    ~VideoAdUXLibButtonStrategy() override;

    void Init(Quarrowe::Common::UxLibrary::UXLibButton& button, ClickAction onClickAction) override;
    void Dispose() override;

    void SetEnabled(bool enable);
    void UpdateState();
    System::DateTime AvailableFrom() const;

protected:
    void OnButtonClick(const std::function<void(bool success)>& answer) override;

private:
    std::string ButtonText() const;

    Managers::AdPlacementId _adPlacementId;
    System::DateTime _availableFrom;
    bool _isDouble;
    std::function<bool()> _isAvailable;
    std::function<void(System::DateTime)> _onAdStarted;
    std::unique_ptr<VideoAdPlayback::VideoAdRefresh> _refresh;
    // Expires with the strategy: an ad answer that comes after that only answers the tap.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Presentation::SharedWidgets
