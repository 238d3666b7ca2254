/*
 * Drives a kit button from the ad availability time, the optional predicate and the outcome of a
 * video. Init sets the first state and starts the refresh, whose later calls come back through
 * UpdateState to SetEnabled; a tap goes through OnButtonClick to the shared playback. Dispose
 * stops the refresh before the base lets go of the button.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoAdUXLibButtonStrategy.h"

#include <utility>

#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoAdPlayback.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

using Managers::AdPlacementId;

// The refresh keeps callbacks that capture this; the strategy owns it and cannot be copied, so
// they do not outlive the object.
VideoAdUXLibButtonStrategy::VideoAdUXLibButtonStrategy(VideoStrategyParameters parameters)
    : UXLibButtonStrategy(parameters.Context), _adPlacementId(parameters.AdPlacementId),
      _availableFrom(parameters.AvailableFrom), _isDouble(parameters.IsDouble),
      _isAvailable(std::move(parameters.IsAvailable)), _onAdStarted(std::move(parameters.OnAdStarted)),
      _refresh(std::make_unique<VideoAdPlayback::VideoAdRefresh>(
          parameters.Context, [this] { return ButtonText(); }, [this] { UpdateState(); })) {}

// Defined here because the header sees VideoAdRefresh just as a forward declaration, and
// unique_ptr needs the full type to delete it.
VideoAdUXLibButtonStrategy::~VideoAdUXLibButtonStrategy() = default;

System::DateTime VideoAdUXLibButtonStrategy::AvailableFrom() const {
    return VideoAdPlayback::AvailableFrom(Require(Context()), _availableFrom);
}

void VideoAdUXLibButtonStrategy::Init(Quarrowe::Common::UxLibrary::UXLibButton& button, ClickAction onClickAction) {
    UXLibButtonStrategy::Init(button, std::move(onClickAction));
    if (_adPlacementId == AdPlacementId::None) {
        SetEnabled(false);
        return;
    }
    // Start schedules nothing for a time already reached, so the state has to be set here first.
    UpdateState();
    _refresh->Start(AvailableFrom());
}

// The predicate can turn true into false but never false into true. It runs even when there is no
// button to change.
void VideoAdUXLibButtonStrategy::SetEnabled(bool enable) {
    // The predicate is asked whenever there is one.
    if (_isAvailable) enable = _isAvailable() && enable;
    Quarrowe::Common::UxLibrary::UXLibButton* button = Button();
    if (button == nullptr) return;
    if (button->Text) button->Text->SetText(_isDouble ? std::string(DoubleText) : std::string());
    button->SetInteractable(enable);
}

void VideoAdUXLibButtonStrategy::UpdateState() {
    // Equal times count as available, so a refresh landing exactly on the due time enables the
    // button.
    SetEnabled(AvailableFrom() <= Require(Context()).Services().ServerNow());
}

void VideoAdUXLibButtonStrategy::OnButtonClick(const std::function<void(bool success)>& answer) {
    VideoAdPlayback::Play(
        Require(Context()), _adPlacementId, _onAdStarted, _alive, [this] { SetEnabled(false); }, answer);
}

std::string VideoAdUXLibButtonStrategy::ButtonText() const {
    const Quarrowe::Common::UxLibrary::UXLibButton* button = Button();
    return button != nullptr ? button->ToString() : std::string("null");
}

void VideoAdUXLibButtonStrategy::Dispose() {
    _refresh->Stop();
    UXLibButtonStrategy::Dispose();
}

} // namespace Game::Presentation::SharedWidgets
