#pragma once
// The cargo dispatch screen "dispatch_train": three steps shown one at a time (job, train, wagons)
// while the trainyard's train builder assembles a preview of the train. The screen drives the
// builder only through its events; the builder answers through callbacks carried in them, before
// the raise returns. Every callback handed to a step or to the builder first checks that this
// popup still exists.
//
// Init runs at every open and at every reopen after a covering fullscreen popup; once a job is set
// it returns at once, so the screen stays on its step. OnClosed leaves the instance ready for the
// next Init. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainData.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/IDispatchTrainPopup.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::Popups {

class JobSelectionBehaviour;
class JobTrainSelectionBehaviour;
class WagonSelectionBehaviour;

class DispatchTrainPopupBehaviour final
    : public Engine::Cloneable<DispatchTrainPopupBehaviour, UI::Popup::CVPopup<DispatchTrainPopupParameters>>,
      public IDispatchTrainPopup {
public:
    using JobData = Game::Model::Job::JobData;
    using LocomotiveData = Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData;

    static constexpr const char* ShowJobSelection = "OnShowJobSelection";
    static constexpr const char* ShowTrainSelection = "OnShowTrainSelection";
    static constexpr const char* ShowWagonsSelection = "OnShowWagonsSelection";
    static constexpr const char* JobSeparatorTransforms = "jobSeparatorTransforms";
    static constexpr const char* TrainSeparatorTransforms = "trainSeparatorTransforms";
    static constexpr const char* IndexJobType = "indexJobType";

    // Set on the template.
    Engine::Ref<JobSelectionBehaviour> _jobSelection;
    Engine::Ref<JobTrainSelectionBehaviour> _jobTrainsSelection;
    Engine::Ref<WagonSelectionBehaviour> _wagonSelection;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    DispatchTrainPopupBehaviour() = default;
    // A copy takes the template's fields, not the state.
    DispatchTrainPopupBehaviour(const DispatchTrainPopupBehaviour& other);
    DispatchTrainPopupBehaviour& operator=(const DispatchTrainPopupBehaviour&) = delete;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(DispatchTrainPopupParameters::PopupId); }

    std::int32_t GetAdvancedWagonsCount(
        const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId) override;
    void SetJobTypeIndexForShowAnimation(std::int32_t index) override;
    void CloseDispatchTrainPopup() override { CloseSelf(); }

    // The step callbacks.
    void OnJobSelected(const JobData& jobData, bool showWarningMessage);
    void OnLocomotiveSelected(const LocomotiveData& locomotiveData);
    void OnEditWagonsClicked(const LocomotiveData& locomotiveData, std::optional<std::int32_t> advancedWagonsCount);
    // The send: checks, the two wizard commands, the builder told, then the same job again or the close.
    void OnSendClicked(const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId);
    void ResetJobSelection();
    void OnWagonConfirmClicked(const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId,
                               std::int32_t maximumCustomWagonsCount);
    void ResetTrainSelection();

    // For tests and the steps: what the screen holds now.
    const std::optional<JobData>& CurrentJob() const noexcept { return _jobData; }
    const Game::Model::Identifiers::WagonCategoryId& WagonCategory() const noexcept { return _wagonCategory; }
    const std::shared_ptr<DispatchTrainData>& CurrentDispatchTrainData() const noexcept { return _dispatchTrainData; }
    const std::map<Game::Model::Identifiers::LocomotiveReferenceId, std::int32_t>& CustomWagonsCount() const noexcept {
        return _customWagonsCount;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DispatchTrainPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    PresentationServices* Services() const;
    // The job model's current record of the job, else the one kept.
    std::optional<JobData> LiveJob() const;
    void InitWithSelectedJob(const JobData& jobData, bool showWarningMessage, std::function<void()> onBuildTrainFailed);
    void OnTrainBuildInstanceCreated(const JobData& jobData);
    void InitJobSelection(const std::optional<std::string>& preselectedFilterItemId);
    void InitTrainSelection(bool refreshTrainList);
    void InitWagonSelection(std::optional<std::int32_t> advancedWagonsCount);
    void PlayShowAnimation(const std::string& graphEventName);
    void OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr& data);
    void OnLocomotiveSelectionCanceled(const TrainBuilder::TrainBuilderEvents::OnLocomotiveSelectionCanceledEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void SetHudSubState(bool reset);
    std::int32_t WarehouseAmount(const Game::Model::Identifiers::MaterialId& materialId) const;
    Game::Model::Identifiers::WagonCategoryId WagonCategoryOf(const JobData& jobData) const;
    // A callback that runs the action only while this popup exists.
    std::function<void()> Guarded(void (DispatchTrainPopupBehaviour::*action)());
    std::string Translate(std::string_view key) const;

    Game::Model::Identifiers::WagonCategoryId _wagonCategory;
    std::optional<JobData> _jobData;
    std::map<Game::Model::Identifiers::LocomotiveReferenceId, std::int32_t> _customWagonsCount;
    // Shared with the wagon step, which may still run one of its callbacks while the screen replaces it.
    std::shared_ptr<DispatchTrainData> _dispatchTrainData;
};

} // namespace Game::Presentation::Popups
