/*
 * Shows the city's population, its hourly passenger figures and a countdown to a full station.
 * Init writes the figures and the progress bar once, then schedules RefreshTime, which alone keeps
 * running and updates just the timer text. OnClose removes that schedule. Missing models are
 * tolerated: the labels that depend on them are left as they are.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityInfoPopup/CityInfoPopupBehaviour.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"
#include "System/String.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popups {

namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;
using Station = Game::Model::PassengerStation::PassengerStationModel;

namespace {

// Looked up on each call rather than stored, and null if the context, the game model or the
// station is missing.
const Station* StationOf(PresentationContext* context) {
    Game::Model::GameModelContext* model = context != nullptr ? context->GameModel() : nullptr;
    return model != nullptr ? model->Get<Station>() : nullptr;
}

void SetText(const Engine::Ref<Engine::TextComponent>& target, const std::string& text) {
    if (auto* component = target.Get()) component->SetText(text);
}

} // namespace

void CityInfoPopupBehaviour::Init() {
    PresentationContext* context = Context();
    const auto* city = context != nullptr && context->GameModel() != nullptr
                           ? context->GetModel<Game::Model::City::ICityModel>()
                           : nullptr;
    if (city != nullptr) SetText(_populationValueText, NumberExtensions::ToCV3Format(city->CityMapSessionData().Population));
    if (const Station* station = StationOf(context)) {
        // The flag picks between two hourly rates: true gives the station's share, false the full
        // amount produced.
        const std::int32_t toStation = station->GetPassengerRegenerationPerHour(true);
        const std::int32_t produced = station->GetPassengerRegenerationPerHour(false);
        SetText(_stationPassengersValueText, System::String::Format("{0} / {1}h", NumberExtensions::ToCV3Format(toStation), 1));
        // Equal rates mean nothing is left for the regular line, so it shows a dash. With 200
        // produced and 120 to the station, the labels get 200, 80 for the regular line, and 120
        // for the station.
        if (toStation == produced) {
            SetText(_passengersValueText, System::String::Format("{0} / {1}h", NumberExtensions::ToCV3Format(toStation), 1));
            SetText(_regularLineValueText, System::String::Format("- / {0}h", 1));
        } else {
            SetText(_passengersValueText, System::String::Format("{0} / {1}h", NumberExtensions::ToCV3Format(produced), 1));
            SetText(_regularLineValueText,
                    System::String::Format("{0} / {1}h", NumberExtensions::ToCV3Format(produced - toStation), 1));
        }
        if (auto* bar = _progressBar.Get())
            bar->SetProgressImmediately(station->GetCurrentPassengers(), station->GetTotalPassengersCapacity(), true);
    }
    // First run without delay, then at an interval of one second, so the timer text does not wait
    // for the first interval.
    Schedule(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&CityInfoPopupBehaviour::RefreshTime>(this), 0.0, 1.0);
}

void CityInfoPopupBehaviour::RefreshTime() {
    PresentationContext* context = Context();
    const Station* station = StationOf(context);
    const std::int32_t seconds = station != nullptr ? station->GetTimeUntilMaxPassengerRegeneration() : 0;
    // Zero covers both a missing station and nothing left to wait for; the label is emptied so
    // that an old time does not remain.
    if (seconds < 1) {
        SetText(_timerText, "");
        return;
    }
    const std::string left = Quarrowe::Common::Utils::TimeSpanExtensions::Format(
        System::TimeSpan::FromSeconds(seconds), Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo);
    const std::string pattern = Actions::Translate(context, "GUI471");
    // The pattern comes from translation data, so a malformed one can throw here. Catching it
    // keeps the exception out of the scheduled update.
    try {
        SetText(_timerText, System::String::Format(pattern, left));
    } catch (const System::FormatException&) {
        // A translation that is no valid format still shows, without the time.
        Log::Error("CityInfoPopupBehaviour.RefreshTime: GUI471 is not a valid format: " + pattern);
        SetText(_timerText, pattern);
    }
}

void CityInfoPopupBehaviour::OnClose() {
    CVPopup::OnClose();
    // Binds the same method and object as in Init to name the update to remove; without this the
    // update would stay scheduled after closing.
    Unschedule(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&CityInfoPopupBehaviour::RefreshTime>(this));
}

} // namespace Game::Presentation::UI::Popups
