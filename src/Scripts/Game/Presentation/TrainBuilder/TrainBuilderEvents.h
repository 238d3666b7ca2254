#pragma once
// The cargo dispatch's conversation with the train builder: the dispatch screen raises these, and
// the builder answers through the callbacks a record carries, before the raise returns.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Presentation::TrainBuilder {

struct TrainBuilderEvents {
    TrainBuilderEvents() = delete;
    struct OnTrainDispatchStartEvent {
        QUARROWE_VALUE_EVENT(OnTrainDispatchStartEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnTrainDispatchStartEvent");
        std::optional<Game::Model::Job::JobData> JobData;
        // Empty for none.
        std::string PreselectedFilterItemId;
    };
    // A job was chosen: the builder prepares a preview train on a free unloading rail point and runs
    // OnBuildTrainCreated, or, with none free, OnBuildTrainFailed (when set).
    struct OnJobSelectedEvent {
        QUARROWE_VALUE_EVENT(OnJobSelectedEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnJobSelectedEvent");
        Game::Model::Identifiers::WagonCategoryId WagonCategoryId;
        std::shared_ptr<const ::Definitions::JobDefinition> JobDefinition;
        Game::Model::Identifiers::MaterialId MaterialId;
        std::function<void()> OnBuildTrainCreated;
        // Empty for none.
        std::function<void()> OnBuildTrainFailed;
        bool ShowWarningMessage = false;
    };
    // Back to the job choice: the builder discards the preview train.
    struct OnJobSelectionStartEvent {
        QUARROWE_VALUE_EVENT(OnJobSelectionStartEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnJobSelectionStartEvent");
    };
    // The planned advanced wagons behind the chosen locomotive.
    struct OnAdvancedWagonCountChangeEvent {
        QUARROWE_VALUE_EVENT(OnAdvancedWagonCountChangeEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnAdvancedWagonCountChangeEvent");
        std::vector<Game::Model::WagonDepot::WagonData> WagonData;
        Game::Model::Identifiers::WagonCategoryId WagonCategoryId;
        Game::Model::Identifiers::MaterialId MaterialId;
        std::int32_t MaxAmount = 0;
        bool FocusOnLastAdvancedWagon = false;
    };
    struct OnWagonSelectionStartEvent {
        QUARROWE_VALUE_EVENT(OnWagonSelectionStartEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnWagonSelectionStartEvent");
    };
    struct OnWagonSelectionConfirmEvent {
        QUARROWE_VALUE_EVENT(OnWagonSelectionConfirmEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnWagonSelectionConfirmEvent");
    };
    // The built train was sent: the builder starts its loading and forgets its building instance.
    struct OnTrainDispatchEvent {
        QUARROWE_VALUE_EVENT(OnTrainDispatchEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnTrainDispatchEvent");
    };
    // The dispatch screen closed: the builder releases the rail point held for the preview.
    struct OnDispatchTrainCanceledEvent {
        QUARROWE_VALUE_EVENT(OnDispatchTrainCanceledEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnDispatchTrainCanceledEvent");
    };
    // Raised by the builder when it discards a built train.
    struct OnLocomotiveSelectionCanceledEvent {
        QUARROWE_VALUE_EVENT(
            OnLocomotiveSelectionCanceledEvent,
            "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnLocomotiveSelectionCanceledEvent");
    };
    // The builder shows the chosen locomotive.
    struct OnLocomotiveSelectedEvent {
        QUARROWE_VALUE_EVENT(OnLocomotiveSelectedEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnLocomotiveSelectedEvent");
        Game::Model::Identifiers::LocomotiveReferenceId ReferenceId;
        Game::Model::Identifiers::LocomotiveId LocomotiveId;
        std::string LocomotiveAssetName;
    };
    // Raised by the train builders once the assets of the train they build are loaded.
    struct OnTrainAssetsLoaded {
        QUARROWE_VALUE_EVENT(OnTrainAssetsLoaded,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnTrainAssetsLoaded");
    };
    // The builder removes the locomotive it shows.
    struct OnLocomotiveDespawnEvent {
        QUARROWE_VALUE_EVENT(OnLocomotiveDespawnEvent,
                             "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnLocomotiveDespawnEvent");
    };
};

} // namespace Game::Presentation::TrainBuilder
