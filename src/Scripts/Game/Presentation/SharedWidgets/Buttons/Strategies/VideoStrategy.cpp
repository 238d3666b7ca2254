/*
 * Drives a buy button from the same ad timing and playback as the kit button strategy, adding a
 * countdown and an animation graph. UpdateState picks between the enabled look and the countdown,
 * and SetEnabled applies content, enabled state and graph event together. Init must run before the
 * refresh has a button to act on, and Dispose reverses it.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoStrategy.h"

#include <utility>

#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoAdPlayback.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Managers::AdPlacementId;

// Turns a missing context into an exception before it is dereferenced.
PresentationContext& Require(PresentationContext* context) {
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}
} // namespace

VideoStrategy::VideoStrategy(VideoStrategyParameters parameters)
    : BuyButtonStrategy(parameters.Context), _adPlacementId(parameters.AdPlacementId),
      _availableFrom(parameters.AvailableFrom), _isDouble(parameters.IsDouble),
      _isAvailable(std::move(parameters.IsAvailable)), _onAdStarted(std::move(parameters.OnAdStarted)),
      _refresh(std::make_unique<VideoAdPlayback::VideoAdRefresh>(
          parameters.Context, [this] { return ButtonText(); }, [this] { UpdateState(); })) {}

// Defined where VideoAdRefresh is a complete type, as the unique_ptr member requires.
VideoStrategy::~VideoStrategy() = default;

System::DateTime VideoStrategy::AvailableFrom() const {
    return VideoAdPlayback::AvailableFrom(Require(Context()), _availableFrom);
}

void VideoStrategy::Init(BuyButtonBehaviour& button) {
    BuyButtonStrategy::Init(button);
    // Returns before Start, so without a placement there are no subscriptions or scheduled updates
    // to turn the button on later.
    if (_adPlacementId == AdPlacementId::None) {
        SetEnabled(false);
        return;
    }
    UpdateState();
    _refresh->Start(AvailableFrom());
}

void VideoStrategy::SetEnabled(bool enable) {
    // The predicate is asked whenever there is one.
    if (_isAvailable) enable = _isAvailable() && enable;
    BuyButtonBehaviour* button = Button();
    if (button == nullptr) return;
    button->SetContent(_isDouble ? std::string(DoubleText) : std::string(), button->VideoSprite());
    button->SetEnabled(enable);
    if (Engine::UIGraph::GraphController* graph = button->VideoGraph()) {
        // Stopped before the new event, so the graph does not go on with what it was playing for
        // the former state.
        graph->Stop();
        graph->SendEvent(enable ? "Enable" : "Disable");
    }
}

void VideoStrategy::UpdateState() {
    const System::DateTime from = AvailableFrom();
    // With an own time of 10:00, a next ad at 10:04 and a server time of 10:01, from is 10:04: the
    // button is disabled and counts down to 10:04.
    if (from <= Require(Context()).Services().ServerNow()) {
        SetEnabled(true);
        return;
    }
    SetEnabled(false);
    // Has to follow SetEnabled, which writes the plain content and would otherwise replace the
    // countdown.
    if (BuyButtonBehaviour* button = Button()) button->SetContent(from, button->VideoSprite());
}

void VideoStrategy::OnButtonClick(const ClickCallback& onClick) {
    // Disabling through SetEnabled puts up the plain content; a countdown returns with the next
    // UpdateState.
    VideoAdPlayback::Play(
        Require(Context()), _adPlacementId, _onAdStarted, _alive, [this] { SetEnabled(false); }, onClick);
}

std::string VideoStrategy::ButtonText() const {
    const BuyButtonBehaviour* button = Button();
    return button != nullptr ? button->ToString() : std::string("null");
}

void VideoStrategy::Dispose() {
    _refresh->Stop();
    // Done before the base Dispose, since the graph is reached through the button.
    if (BuyButtonBehaviour* button = Button()) {
        if (Engine::UIGraph::GraphController* graph = button->VideoGraph()) {
            graph->Stop();
            graph->SendEvent("Disable");
        }
    }
    BuyButtonStrategy::Dispose();
}

} // namespace Game::Presentation::SharedWidgets
