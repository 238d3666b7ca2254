/*
 * Hands the backend's city commands on to the city model. The two reference commands are plain
 * forwards, and the matching and its failures are dealt with in the model. The population command
 * recounts on the client first and then settles any difference in favour of the server.
 */
#include "Scripts/Game/Model/City/BackendCommands/CityBackendCommands.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "System/String.h"

namespace Game::Model::City::BackendCommands {

QUARROWE_BACKEND_JSON_DEFINE(CityResidentialBuildingAssignReferenceInput, BuildingDefinitionId, BuildingReference,
                             StatDefinitionId)
QUARROWE_BACKEND_JSON_DEFINE(CityServiceBuildingAssignReferenceInput, BuildingDefinitionId, BuildingReference,
                             StatDefinitionId)
QUARROWE_BACKEND_JSON_DEFINE(CityPopulationChangedCommandInput, Population)

void CityResidentialBuildingAssignReferenceCommand::Execute(
    const std::shared_ptr<CityResidentialBuildingAssignReferenceInput>& data) {
    Context()->Require<CityModel>().AssignResidentialBuildingReference(data->BuildingDefinitionId,
                                                                       data->BuildingReference, data->StatDefinitionId);
}

void CityServiceBuildingAssignReferenceCommand::Execute(
    const std::shared_ptr<CityServiceBuildingAssignReferenceInput>& data) {
    Context()->Require<CityModel>().AssignServiceBuildingReference(data->BuildingDefinitionId, data->BuildingReference,
                                                                   data->StatDefinitionId);
}

void CityPopulationChangedCommand::Execute(const std::shared_ptr<CityPopulationChangedCommandInput>& data) {
    CityModel& city = Context()->Require<CityModel>();
    // Recounting first makes the comparison use the current map entries and not an old total. It
    // raises its own change event if the stored total moves.
    city.CalculatePopulation();
    const std::int32_t client = city.CityMapSessionData().Population;
    if (data->Population == client) return;
    Log::Error(System::String::Format("Population mismatch. Server: {0}, Client: {1}, using server!", data->Population,
                                      client),
               "CityPopulationChangedCommand");
    // With 118 counted here and 120 sent, the error is logged and 120 is stored. It stays until
    // the next CalculatePopulation, which sums the map entries again.
    city.CityMapSessionData().Population = data->Population;
}

} // namespace Game::Model::City::BackendCommands
