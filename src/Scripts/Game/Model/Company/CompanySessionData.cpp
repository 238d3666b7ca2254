/*
 * Defines the backend JSON conversion of CompanySessionData by listing its fields, so a new field
 * belongs here too.
 */
#include "Scripts/Game/Model/Company/CompanySessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Company {

QUARROWE_BACKEND_JSON_DEFINE(CompanySessionData, Level, NamePoolDefinitionId, BonusCompanyValue, EraCompanyValue,
                             TotalCompanyValue, CreatedAt)

} // namespace Game::Model::Company
