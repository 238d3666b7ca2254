/*
 * Defines the JSON conversion of the survey data and the trigger command, naming the members each
 * type carries.
 */
#include "Scripts/Game/Model/Survey/SurveySessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Survey {

QUARROWE_BACKEND_JSON_DEFINE(SurveySessionData::SurveyData, DefinitionId, ExpireAt, Link)
QUARROWE_BACKEND_JSON_DEFINE(SurveySessionData, Surveys)
QUARROWE_BACKEND_JSON_DEFINE(SurveyTrigger, Survey)

} // namespace Game::Model::Survey
