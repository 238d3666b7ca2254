/*
 * Declares the payloads the backend sends for the city and the handlers that receive them. Each
 * payload is tied to one command through the template argument of the command's base, and the
 * command's attribute carries the backend name it answers to. A handler gets its payload by shared
 * pointer and reaches the models through the game context.
 */
#pragma once
// The backend's city commands: the reference of a newly obtained building, for each kind, and the
// population as the server computed it.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::City::BackendCommands {

// The definition and the stat serve to find the waiting building, and the reference is then
// written into it.
struct CityResidentialBuildingAssignReferenceInput : Quarrowe::Common::Backend::ICommandData {
    Identifiers::BuildingResidentialId BuildingDefinitionId;
    Identifiers::ResidentialBuildingReferenceId BuildingReference;
    Identifiers::BuildingResidentialStatId StatDefinitionId;
};
QUARROWE_BACKEND_JSON_DECLARE(CityResidentialBuildingAssignReferenceInput);

// Carries no upgrade level, since a service building gained as a reward starts at level 1.
struct CityServiceBuildingAssignReferenceInput : Quarrowe::Common::Backend::ICommandData {
    Identifiers::BuildingServiceId BuildingDefinitionId;
    Identifiers::ServiceBuildingReferenceId BuildingReference;
    Identifiers::BuildingServiceStatId StatDefinitionId;
};
QUARROWE_BACKEND_JSON_DECLARE(CityServiceBuildingAssignReferenceInput);

struct CityPopulationChangedCommandInput : Quarrowe::Common::Backend::ICommandData {
    // A total of 0 is compared with the client's count like any other number.
    std::int32_t Population = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(CityPopulationChangedCommandInput);

// The building must already have been added to the city model. With no residential building
// waiting, the model logs an error and changes nothing.
class CityResidentialBuildingAssignReferenceCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext,
                                                           CityResidentialBuildingAssignReferenceInput> {
    QUARROWE_BACKEND_COMMAND(CityResidentialBuildingAssignReferenceCommand,
                             "Game.Model.City.BackendCommands.CityResidentialBuildingAssignReferenceCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("ResidentialBuilding:AddReference"));

protected:
    void Execute(const std::shared_ptr<CityResidentialBuildingAssignReferenceInput>& data) override;
};

// Service buildings wait in lists of their own, so residential ones still without a reference are
// not touched by this command.
class CityServiceBuildingAssignReferenceCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, CityServiceBuildingAssignReferenceInput> {
    QUARROWE_BACKEND_COMMAND(CityServiceBuildingAssignReferenceCommand,
                             "Game.Model.City.BackendCommands.CityServiceBuildingAssignReferenceCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("ServiceBuilding:AddReference"));

protected:
    void Execute(const std::shared_ptr<CityServiceBuildingAssignReferenceInput>& data) override;
};

// Counts the population anew; a server total that differs wins, with the error logged.
class CityPopulationChangedCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, CityPopulationChangedCommandInput> {
    QUARROWE_BACKEND_COMMAND(CityPopulationChangedCommand,
                             "Game.Model.City.BackendCommands.CityPopulationChangedCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("CityMap:ChangePopulation"));

protected:
    void Execute(const std::shared_ptr<CityPopulationChangedCommandInput>& data) override;
};

} // namespace Game::Model::City::BackendCommands
