#pragma once
// The "company" block: the company's level and its value points.
#include <cstdint>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Company {

struct CompanySessionData {
    // A company_level level.
    std::int32_t Level = 0;
    Identifiers::CompanyValueCompetitorNamePoolId NamePoolDefinitionId;
    std::int32_t BonusCompanyValue = 0;
    std::int32_t EraCompanyValue = 0;
    // Always BonusCompanyValue + EraCompanyValue.
    std::int32_t TotalCompanyValue = 0;
    System::DateTime CreatedAt;
};

QUARROWE_BACKEND_JSON_DECLARE(CompanySessionData);

} // namespace Game::Model::Company
