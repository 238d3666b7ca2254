#pragma once
// The survey block of the player's data and the data of "Survey:Trigger".
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Survey {

struct SurveySessionData {
    struct SurveyData {
        Identifiers::SurveyId DefinitionId;
        System::DateTime ExpireAt;
        // The survey page to open.
        std::string Link;
    };
    std::vector<SurveyData> Surveys;
};

QUARROWE_BACKEND_JSON_DECLARE(SurveySessionData::SurveyData);
QUARROWE_BACKEND_JSON_DECLARE(SurveySessionData);

struct SurveyTrigger : Quarrowe::Common::Backend::ICommandData {
    SurveySessionData::SurveyData Survey;
};

QUARROWE_BACKEND_JSON_DECLARE(SurveyTrigger);

} // namespace Game::Model::Survey
