/*
 * Runs a once-a-second countdown for one offer and shows the time left as text. Init takes over
 * the callbacks and the seconds, writes the first value and schedules Tick; Tick then either
 * rewrites the text or reports the end, and OnDestroy takes Tick off the schedule. The flag
 * _scheduled ties the three together, so that Tick is registered at most once.
 */
#include "Scripts/Game/Presentation/UI/Markers/Train/SpecialOfferMarker.h"

#include <vector>

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Markers {

void SpecialOfferMarker::Init(const std::shared_ptr<SpecialOfferMarkerParameters>& data) {
    if (data == nullptr) return;
    _onClick = data->OnMarkerClicked;
    _onTimerFinished = data->OnTimerFinished;
    _expiresInSeconds = data->ExpiresIn;
    // Written here so that the full time shows without waiting for a tick.
    WriteTimer();
    if (auto* badge = _notification.Get()) badge->SetUniqueIds(std::vector<std::string>{data->OfferId.ToString()});
    // The text and badge are already set by now; without a context only the countdown is left out.
    if (Context() == nullptr) return;
    // A second Init restarts the count from its own time.
    if (_scheduled) Unschedule(Callback<&SpecialOfferMarker::Tick>());
    Schedule(Callback<&SpecialOfferMarker::Tick>(), 0.0, 1.0);
    _scheduled = true;
}

void SpecialOfferMarker::WriteTimer() {
    if (auto* timer = _timer.Get())
        Quarrowe::Common::UxLibrary::UXLibBasicComponentExtensions::SetTextAndAlign(
            *timer, ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(_expiresInSeconds)));
}

void SpecialOfferMarker::Tick() {
    // With 3 seconds to go, two ticks write 2 and 1 and the third calls the finish action, so 0 is
    // never written.
    --_expiresInSeconds;
    if (_expiresInSeconds > 0) {
        WriteTimer();
        return;
    }
    // The owner removes the marker from this call; a copy survives that.
    const std::function<void()> finished = _onTimerFinished;
    if (finished) finished();
}

void SpecialOfferMarker::OnMarkerClicked() {
    MarkerBase<SpecialOfferMarkerParameters>::OnMarkerClicked();
    if (_onClick) _onClick();
}

void SpecialOfferMarker::OnDestroy() {
    if (!_scheduled || Context() == nullptr) return;
    _scheduled = false;
    Unschedule(Callback<&SpecialOfferMarker::Tick>());
}

} // namespace Game::Presentation::UI::Markers
