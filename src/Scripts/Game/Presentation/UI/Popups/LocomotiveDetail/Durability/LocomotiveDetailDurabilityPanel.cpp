/*
 * Shows a vehicle's durability on a bar with a text, a repair timer and one of two UI states. Init
 * draws it at once and wires the repair button; Refresh then updates it with new values and leaves
 * the button alone. Durability at or above the maximum means the default state, anything lower
 * means maintenance. Each widget is optional: a missing one is skipped.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Durability/LocomotiveDetailDurabilityPanel.h"

#include <utility>

#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "System/String.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popups {

namespace Support = LocomotiveDetailSupport;

void LocomotiveDetailDurabilityPanel::Init(std::int32_t durability, std::int32_t maxDurability,
                                           std::int32_t maintenanceTime, std::function<void(bool)> onFixAction) {
    if (auto* bar = _progressBar.Get()) bar->SetProgressImmediately(durability, maxDurability);
    SetProgressText(durability, maxDurability);
    // A full vehicle leaves here before the button and the timer text are touched; both keep what
    // they had.
    if (durability >= maxDurability) {
        ChangeState(DefaultState);
        return;
    }
    if (auto* button = _repairButton.Get()) button->SetOnClickAction(std::move(onFixAction));
    ChangeState(InMaintenanceState);
    // Below one second the text is a bare N/A with no label, for example at 0 or a negative time.
    SetTimerText(maintenanceTime >= 1 ? Support::Translate(Context(), "GUI212") + ": " + Duration(maintenanceTime)
                                      : std::string("N/A"));
}

void LocomotiveDetailDurabilityPanel::Refresh(std::int32_t durability, std::int32_t maxDurability,
                                              std::int32_t remainingTime) {
    if (auto* bar = _progressBar.Get()) bar->SetProgress(durability, maxDurability);
    SetProgressText(durability, maxDurability);
    if (durability >= maxDurability) {
        ChangeState(DefaultState);
        // No label in this state: a remaining time of 0 gives N/A.
        SetTimerText(Duration(remainingTime));
        return;
    }
    ChangeState(InMaintenanceState);
    SetTimerText(remainingTime >= 1 ? Support::Translate(Context(), "GUI212") + ": " + Duration(remainingTime)
                                    : std::string("N/A"));
}

void LocomotiveDetailDurabilityPanel::SetProgressText(std::int32_t durability, std::int32_t maxDurability) {
    auto* bar = _progressBar.Get();
    if (bar == nullptr || !bar->Text) return;
    // Upper-cased by invariant rules, so the device's language does not change how letters are
    // mapped. With 80 of 100 the finished text ends in 80/100.
    const std::string label =
        System::String::ToUpperInvariant(Support::Translate(Context(), "GUI103"));
    bar->Text->SetText(System::String::Format("{0}: {1}/{2}", label, durability, maxDurability));
}

void LocomotiveDetailDurabilityPanel::SetTimerText(const std::string& text) {
    if (auto* timer = _maintenanceTimerText.Get()) timer->SetText(text);
}

void LocomotiveDetailDurabilityPanel::ChangeState(const char* state) {
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

std::string LocomotiveDetailDurabilityPanel::Duration(std::int32_t seconds) {
    // The same threshold as in the callers' own tests, so the label and N/A do not appear
    // together.
    if (seconds < 1) return "N/A";
    return Quarrowe::Common::Utils::TimeSpanExtensions::Format(System::TimeSpan::FromSeconds(seconds),
                                                               Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo);
}

} // namespace Game::Presentation::UI::Popups
