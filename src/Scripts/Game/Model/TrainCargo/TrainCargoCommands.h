#pragma once
// "TrainCargo:Load" from the backend records a cargo train's load; "TrainCargo:Unload" takes an
// amount of it into the warehouse.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoSessionData.h"

namespace Game::Model::TrainCargo {

struct TrainCargoLoadData : Quarrowe::Common::Backend::ICommandData {
    std::shared_ptr<TrainCargoData> TrainCargo;
};
QUARROWE_BACKEND_JSON(TrainCargoLoadData, TrainCargo)

class TrainCargoLoadCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, TrainCargoLoadData> {
    QUARROWE_BACKEND_COMMAND(TrainCargoLoadCommand, "Game.Model.TrainCargo.TrainCargoLoadCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("TrainCargo:Load"));

protected:
    void Execute(const std::shared_ptr<TrainCargoLoadData>& data) override;
};

struct TrainCargoUnloadInput {
    QUARROWE_COMMAND_INPUT(TrainCargoUnloadInput, "Game.Model.TrainCargo.TrainCargoUnloadInput", TrainCargoReference,
                           Amount);
    Identifiers::LocomotiveReferenceId TrainCargoReference;
    std::int32_t Amount = 0;
};

// Takes the amount off the train's cargo and adds it to the warehouse (dropped when the cargo
// belongs to a live event that has ended); reassembles the train 0.1 s later when its wagons must
// be recomputed. A train with no cargo record unloads nothing: no output, nothing sent.
class TrainCargoUnloadCommand : public Quarrowe::Common::CommandBase<GameModelContext, TrainCargoUnloadInput> {
    QUARROWE_COMMAND(TrainCargoUnloadCommand, "Game.Model.TrainCargo.TrainCargoUnloadCommand",
                     Quarrowe::Common::CommandAttribute("TrainCargo:Unload"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(TrainCargoUnloadInput data) override;
};

} // namespace Game::Model::TrainCargo
