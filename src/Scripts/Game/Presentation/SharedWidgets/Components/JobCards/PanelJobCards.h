#pragma once
// The job cards the dispatch screen's job step puts in its row, narrowed to what the step hands
// them: a card keeps its job and click callback and runs the callback when tapped; a reminder card
// keeps its region and location count. Their looks belong to the jobs panel.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"

namespace Game::Presentation::SharedWidgets {

class JobCardBehaviour : public Engine::Cloneable<JobCardBehaviour> {
public:
    using ClickCallback = std::function<void(const Game::Model::Job::JobData&, bool)>;

    // An empty callback: the card does nothing when tapped.
    void Init(const Game::Model::Job::JobData& jobData, ClickCallback onClick, bool isUsedActionButton,
              std::function<void()> onAction) {
        _jobData = jobData;
        _onClick = std::move(onClick);
        _isUsedActionButton = isUsedActionButton;
        _onAction = std::move(onAction);
    }
    // A tap on the card: the job goes to the callback with the warning message on.
    void OnCardClicked() const {
        if (_onClick) _onClick(_jobData, true);
    }
    bool IsClickable() const noexcept { return static_cast<bool>(_onClick); }
    const Game::Model::Job::JobData& JobData() const noexcept { return _jobData; }

    std::string TypeName() const override { return "JobCardBehaviour"; }

private:
    Game::Model::Job::JobData _jobData;
    ClickCallback _onClick;
    bool _isUsedActionButton = false;
    std::function<void()> _onAction;
};

class CargoJobCardBehaviour final : public Engine::Cloneable<CargoJobCardBehaviour, JobCardBehaviour> {
public:
    std::string TypeName() const override { return "CargoJobCardBehaviour"; }
};

class MaterialJobCardBehaviour final : public Engine::Cloneable<MaterialJobCardBehaviour, JobCardBehaviour> {
public:
    std::string TypeName() const override { return "MaterialJobCardBehaviour"; }
};

class MapJobsReminderCardBehaviour final : public Engine::Cloneable<MapJobsReminderCardBehaviour> {
public:
    void Init(const Game::Model::Identifiers::RegionId& regionId, std::int32_t locationsCount) {
        _regionId = regionId;
        _locationsCount = locationsCount;
    }
    const Game::Model::Identifiers::RegionId& RegionId() const noexcept { return _regionId; }
    std::int32_t LocationsCount() const noexcept { return _locationsCount; }

    std::string TypeName() const override { return "MapJobsReminderCardBehaviour"; }

private:
    Game::Model::Identifiers::RegionId _regionId;
    std::int32_t _locationsCount = 0;
};

} // namespace Game::Presentation::SharedWidgets
