#pragma once
// The dispatch screen's wagon step: a slider chooses how many of the depot's advanced wagons of
// the job's category go behind the chosen locomotive (at most its power), the step shows the load
// and how far it brings the job, and every change goes to the train builder, which rebuilds the
// preview. Shares the screen's DispatchTrainData; confirm and back report through its callbacks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Popups {

class DispatchTrainData;

// The material and job name beside the wagon step's slider.
class WagonSelectionTrainInfoBehaviour final
    : public Engine::Cloneable<WagonSelectionTrainInfoBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Set on the template; only _material and _jobLocation are written.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _jobProgress;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _material;
    Engine::Ref<Engine::TextComponent> _jobLocation;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibSlider> _cargoSlider;

    // The locomotive is not used.
    void Init(const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId,
              const Game::Model::Job::JobData& jobData);
    void SetAmount(std::int32_t amount);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_jobProgress);
        map(_material);
        map(_jobLocation);
        map(_confirmButton);
        map(_cargoSlider);
    }
    std::string TypeName() const override { return "WagonSelectionTrainInfoBehaviour"; }
};

class WagonSelectionBehaviour final
    : public Engine::Cloneable<WagonSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Set on the template.
    Engine::Ref<Engine::TextComponent> _locationNameText;
    Engine::Ref<Engine::TextComponent> _advancedWagonAmountText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _confirmButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    // Its text shows the advanced wagons that stay in the depot.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _countWagonsButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibSlider> _slider;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<WagonSelectionTrainInfoBehaviour> _wagonSelectionTrainInfo;

    WagonSelectionBehaviour() = default;
    // A copy takes the template's fields, not the state.
    WagonSelectionBehaviour(const WagonSelectionBehaviour& other);
    WagonSelectionBehaviour& operator=(const WagonSelectionBehaviour&) = delete;

    // advancedWagonsCount: the count the train card showed, or none.
    void Init(std::shared_ptr<DispatchTrainData> dispatchTrainData, std::optional<std::int32_t> advancedWagonsCount);
    void Deinit();

    void OnConfirmButtonClicked(bool isEnabled);
    void OnBackClicked(bool isEnabled);
    void OnWagonCountClicked(bool isEnabled);
    void OnSliderChanged(float value);

    std::int32_t AvailableWagonsAmountByCategory() const noexcept { return _availableWagonsAmountByCategory; }
    std::int32_t MaximumCustomWagonsCount() const noexcept { return _maximumCustomWagonsCount; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WagonSelectionBehaviour"; }

private:
    void RefreshMaximumWagonsCount();
    void RefreshWagonsCount(bool focusOnLastAdvancedWagon);
    void SetSliderCargoAmount();
    void OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent& evt);
    void ListenToSlider(bool listen);
    PresentationServices* Services() const;

    std::int32_t _availableWagonsAmountByCategory = 0;
    std::int32_t _locoPower = 0;
    std::int32_t _maximumCustomWagonsCount = 0;
    std::shared_ptr<const ::Definitions::MaterialDefinition> _materialDefinition;
    std::int32_t _lastSliderValue = 0;
    std::shared_ptr<DispatchTrainData> _dispatchTrainData;
};

} // namespace Game::Presentation::Popups
