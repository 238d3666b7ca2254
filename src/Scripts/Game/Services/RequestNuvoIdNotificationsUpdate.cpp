/*
 * Runs the local refresh command: finds the notifications service in the session's provider, lets
 * it decide whether its data is still current, and queues a request. Execute returns before the
 * answer exists; the answer reaches listeners later through the event aggregator.
 */
#include "Scripts/Game/Services/RequestNuvoIdNotificationsUpdate.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"
#include "Scripts/Game/Services/ServiceProvider.h"

namespace Game::Services {

QUARROWE_COMMAND_INPUT_DEFINE(RequestNuvoIdNotificationsUpdateInput, Force);
QUARROWE_COMMAND_INPUT_DEFINE(DeleteAccountInput, Reason);
QUARROWE_COMMAND_INPUT_DEFINE(KeepAccountInput);

const Quarrowe::Common::ICommandOutputData* RequestNuvoIdNotificationsUpdate::Execute(
    RequestNuvoIdNotificationsUpdateInput input) {
    Model::GameModelContext* context = Context();
    ServiceProvider* services = context->Services();
    NuvoIdNotificationsService* service = services != nullptr ? services->Get<NuvoIdNotificationsService>() : nullptr;
    if (service == nullptr) throw System::NullReferenceException();
    const System::DateTime now = context->ServerTime();
    // Force is tested first, so a forced call makes a request whatever IsUpToDate would say.
    if (!input.Force && service->IsUpToDate(now)) return nullptr;
    Quarrowe::Common::EventAggregator* bus = context->EventAggregator();
    service->Request(now, [bus](const NuvoIdNotificationsResponseData& response) {
        // A successful answer that carries no data is still announced, with a default-constructed
        // NuvoIdNotificationsData.
        if (response.Success && bus != nullptr) {
            bus->TriggerAsync(
                GameNotificationEvents::OnGameNotificationsUpdated{response.Data.value_or(NuvoIdNotificationsData{})});
        }
    });
    // Means the request was handed over, not that it succeeded.
    return Model::CommandOutput::Client();
}

} // namespace Game::Services
