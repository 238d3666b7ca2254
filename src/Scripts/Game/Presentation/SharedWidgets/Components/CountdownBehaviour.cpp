/*
 * Shows the time left until a given moment and refreshes it on a repeating callback. Init stores
 * the moment and texts, refreshes at once and schedules Refresh, which unschedules itself when the
 * time is up. Disabling drops the callback and enabling takes it up again if enough time is left.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

void CountdownBehaviour::Init(System::DateTime expiresAt, std::optional<std::string> textAfterExpiration,
                              std::string textPrefix) {
    // The fields are set before Refresh, which reads all of them.
    _expiresAt = expiresAt;
    _textAfterExpiration = std::move(textAfterExpiration);
    _textPrefix = std::move(textPrefix);
    _hasExpiry = true;
    Refresh();
    Schedule(Callback<&CountdownBehaviour::Refresh>(), 0.0, 1.0);
}

void CountdownBehaviour::Stop() { Unschedule(Callback<&CountdownBehaviour::Refresh>()); }

void CountdownBehaviour::SetColor(Engine::Color32 color) {
    if (!_timer) throw System::NullReferenceException();
    if (!_timer->Text) throw System::NullReferenceException();
    _timer->Text->SetColor(color);
}

// A prefix "Ends in" and a text "5m" give "Ends in 5m"; an empty prefix adds no blank. The timer
// and its text are required and throw when missing, while the layout is optional.
void CountdownBehaviour::SetText(const std::string& text) {
    if (!_timer) throw System::NullReferenceException();
    if (!_timer->Text) throw System::NullReferenceException();
    _timer->Text->SetText(_textPrefix.empty() ? text : _textPrefix + " " + text);
    if (_timer->Layout) _timer->Layout->Align();
}

void CountdownBehaviour::OnEnable() {
    // Before the first Init there is no moment to count down to.
    if (_hasExpiry && Remaining() > System::TimeSpan::FromSeconds(1.0)) {
        Schedule(Callback<&CountdownBehaviour::Refresh>(), 0.0, 1.0);
    }
}

void CountdownBehaviour::OnDisable() { Unschedule(Callback<&CountdownBehaviour::Refresh>()); }

void CountdownBehaviour::Refresh() {
    const System::TimeSpan remaining = Remaining();
    // The last second already counts as expired: 0.8 seconds left shows the expiry text, or "0" if
    // none was given.
    if (remaining <= System::TimeSpan::FromSeconds(1.0)) {
        SetText(_textAfterExpiration.value_or("0"));
        Stop();
        return;
    }
    SetText(Quarrowe::Common::Utils::TimeSpanExtensions::Format(remaining,
                                                                Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
}

// Measured against server time, so the result turns negative once the moment has passed. Throws
// without a context.
System::TimeSpan CountdownBehaviour::Remaining() const {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return _expiresAt - context->Services().ServerNow();
}

} // namespace Game::Presentation::SharedWidgets
