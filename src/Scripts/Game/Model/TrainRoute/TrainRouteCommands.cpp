/*
 * Puts trips into the route model from two sides. The client command builds the route itself, from
 * the server time and the travel time that the locomotive or passenger train model gives; the
 * backend command stores the route it receives. Both end in AddTrainRoute, so whichever runs later
 * sets the train's schedule. Only the backend command raises TrainRouteChangedEvent.
 */
#include "Scripts/Game/Model/TrainRoute/TrainRouteCommands.h"

#include <cmath>

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/CV2Application/LogCommandInput.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "System/String.h"

namespace Game::Model::TrainRoute {

using namespace Identifiers;

System::DateTime ArrivalAfter(System::DateTime departure, double seconds) {
    // Tested first because NaN compares false with everything: it would slip past the limit check
    // below and reach the conversion.
    if (std::isnan(seconds)) return departure;
    const double room = (System::DateTime::MaxValue - departure).TotalSeconds();
    // Compared as doubles, before any conversion to ticks, so an infinite or huge trip never has
    // to fit a time span. With 100 s left before MaxValue, a trip of 100 s or more ends at
    // MaxValue and one of 99 s is added normally.
    if (seconds >= room) return System::DateTime(System::DateTime::MaxValue.Ticks(), System::DateTimeKind::Utc);
    const auto span = Locomotive::SecondsToTimeSpan(seconds);
    return span ? departure + *span : departure;
}

const Quarrowe::Common::ICommandOutputData* TrainRouteScheduleClientCommand::Execute(
    TrainRouteScheduleClientCommandInput data) {
    TrainRouteData route;
    double travelSeconds = 0;
    // The locomotive wins when both references are set. With neither, the command returns null and
    // stores nothing.
    if (data.LocomotiveReference) {
        route.TrainReference = TrainReference(data.LocomotiveReference.Id(), TrainTypeEnum::Cargo);
        travelSeconds = Context()->Require<Locomotive::ILocomotiveModel>().GetTravelTimeInSeconds(
            data.Distance, data.LocomotiveReference);
    } else if (data.PassengerTrainReference) {
        route.TrainReference = TrainReference(data.PassengerTrainReference.Id(), TrainTypeEnum::Passenger);
        travelSeconds =
            static_cast<double>(Context()->Require<PassengerTrain::PassengerTrainModel>().GetTravelTimeInSeconds(
                data.Distance, data.PassengerTrainReference));
    } else {
        return nullptr;
    }
    // Read once, so that departure and arrival share the same base and their difference is the
    // travel time.
    const System::DateTime now = Context()->ServerTime();
    route.JobDefinitionId = data.JobId;
    route.Schedule.DepartureAt = now;
    route.Schedule.ArrivalAt = ArrivalAfter(now, travelSeconds);
    Context()->Require<TrainRouteModel>().AddTrainRoute(route);
    return CommandOutput::Server();
}

void TrainRouteScheduleCommand::Execute(const std::shared_ptr<TrainRouteScheduleData>& data) {
    const TrainRouteData* route = data && data->TrainRoute ? data->TrainRoute.get() : nullptr;
    const auto text = [](const auto& value) { return value ? value.Id() : std::string(); };
    const std::string message =
        System::String::Format("TrainRoute:Schedule: TrainReference: {0}, ", route ? text(route->TrainReference) : "") +
        System::String::Format("JobDefinitionId: {0}, ", route ? text(route->JobDefinitionId) : "") +
        System::String::Format("DepartureAt: {0}, ", route ? route->Schedule.DepartureAt.ToString() : "") +
        System::String::Format("ArrivalAt: {0}", route ? route->Schedule.ArrivalAt.ToString() : "");
    Context()->CommandProcessor().Process(CV2Application::LogCommandInput{message});
    if (route == nullptr) return;
    Context()->Require<TrainRouteModel>().AddTrainRoute(*route);
    // Triggered after the route is stored, so a listener that asks the model already finds the new
    // schedule.
    Context()->EventAggregator()->Trigger(TrainRouteEvents::TrainRouteChangedEvent{*route, false});
}

} // namespace Game::Model::TrainRoute
