#pragma once
// The local schedule of a dispatched train (never sent) and the backend's "TrainRoute:Schedule",
// which replaces it with the backend's own times. Neither validates its input.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"

namespace Game::Model::TrainRoute {

struct TrainRouteScheduleClientCommandInput {
    QUARROWE_COMMAND_INPUT(TrainRouteScheduleClientCommandInput,
                           "Game.Model.TrainRoute.TrainRouteScheduleClientCommandInput", LocomotiveReference,
                           PassengerTrainReference, JobId, Distance);
    Identifiers::LocomotiveReferenceId LocomotiveReference;
    Identifiers::PassengerTrainReferenceId PassengerTrainReference;
    Identifiers::JobId JobId;
    std::int32_t Distance = 0;
};

// Departs now and arrives after the train's unrounded travel time for the distance; replaces the
// train's previous route. A trip that never ends (a speed of 0) arrives at the calendar's end.
class TrainRouteScheduleClientCommand
    : public Quarrowe::Common::CommandBase<GameModelContext, TrainRouteScheduleClientCommandInput> {
    QUARROWE_COMMAND(TrainRouteScheduleClientCommand, "Game.Model.TrainRoute.TrainRouteScheduleClientCommand",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(TrainRouteScheduleClientCommandInput data) override;
};

struct TrainRouteScheduleData : Quarrowe::Common::Backend::ICommandData {
    std::shared_ptr<TrainRouteData> TrainRoute;
};
QUARROWE_BACKEND_JSON(TrainRouteScheduleData, TrainRoute)

class TrainRouteScheduleCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, TrainRouteScheduleData> {
    QUARROWE_BACKEND_COMMAND(TrainRouteScheduleCommand, "Game.Model.TrainRoute.TrainRouteScheduleCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("TrainRoute:Schedule"));

protected:
    // A data block without a route sends its diagnostic and applies nothing.
    void Execute(const std::shared_ptr<TrainRouteScheduleData>& data) override;
};

// The arrival of a trip of that many seconds from departure; none of the seconds is lost to a
// conversion: an infinite trip ends at DateTime::MaxValue, a NaN one (distance and speed 0) at once.
System::DateTime ArrivalAfter(System::DateTime departure, double seconds);

} // namespace Game::Model::TrainRoute
