#pragma once
// The passenger dispatch "passenger_station": the job step and the train step in one popup, shown
// one at a time while the station's passenger train builder holds a rail for the chosen job, with
// the station's passenger bar, its upgrade button and the info button around them. The popup
// talks to the builder only through events; the builder answers a job choice before the raise
// returns. A send takes the smallest of the job's remaining passengers, the train's boosted
// capacity and the station's stock, then runs the two wizard commands in that order.
//
// Init runs at every open and again when the popup shows after a covering fullscreen popup; a
// repeated Init leaves each control one action, each event one registration and the upgrade
// refresh one schedule. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Model::PassengerStation {
class PassengerStationModel;
}

namespace Game::Presentation::Popups {

class PassengerJobSelectionBehaviour;
class PassengerTrainSelectionBehaviour;

class PassengersStationPopupBehaviour final
    : public Engine::Cloneable<PassengersStationPopupBehaviour, UI::Popup::CVPopup<PassengersStationPopupParameters>>,
      public IPassengersStationPopup {
public:
    using JobData = Game::Model::Job::JobData;

    static constexpr const char* ShowJobSelection = "OnShowJobSelection";
    static constexpr const char* ShowTrainSelection = "OnShowTrainSelection";
    static constexpr const char* JobSeparatorTransforms = "jobSeparatorTransforms";
    static constexpr const char* TrainSeparatorTransforms = "trainSeparatorTransforms";
    static constexpr const char* CardRectTransforms = "cardRectTransforms";

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _infoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _backButton;
    Engine::Ref<Engine::TextComponent> _destinationName;
    Engine::Ref<PassengerJobSelectionBehaviour> _jobDestinationSelection;
    Engine::Ref<PassengerTrainSelectionBehaviour> _jobTrainSelection;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    Engine::Ref<Game::Presentation::SharedWidgets::UpgradeButton> _upgradeButton;

    PassengersStationPopupBehaviour() = default;
    // A copy takes the template's fields, not the state.
    PassengersStationPopupBehaviour(const PassengersStationPopupBehaviour& other);
    PassengersStationPopupBehaviour& operator=(const PassengersStationPopupBehaviour&) = delete;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PassengersStationPopupParameters::PopupId); }

    void InitJobSelection() override;
    void InitWithSelectedJob(const JobData& jobData, std::function<void()> onFailedCallback,
                             bool showWarningMessage) override;
    void OnTrainSend(const Game::Model::PassengerTrain::PassengerTrainData& passengerTrainData) override;
    std::optional<JobData> GetJobData() const override { return _jobData; }
    void RegisterCardsForAnimation(
        const std::vector<Engine::Ref<SharedWidgets::BaseJobTrainCardBehaviour>>& cards) override;

    // The back button's action: from the train step to the job step.
    void BackToJobs();
    void OnUpgradeClicked(bool isEnabled);
    void RefreshUpgradeButton();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PassengersStationPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    PresentationServices* Services() const;
    const Game::Model::PassengerStation::PassengerStationModel* Station() const;
    void OnTrainBuildInstanceCreated(const JobData& jobData);
    void PlayShowAnimation(const std::string& graphEventName);
    void OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr& data);
    void RefreshPassengerBar(bool reset);
    void OpenPassengerConsumables();
    void OnBackButtonClicked();
    void OnPassengerChanged(const Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent& evt);
    void OnStationUpgraded(const Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent& evt);
    void RegisterStationEvents(bool on);
    void SetHudSubState(bool reset);
    std::string Translate(std::string_view key) const;

    std::optional<JobData> _jobData;
    bool _registered = false;
};

} // namespace Game::Presentation::Popups
