/*
 * Keeps the player's surveys in the session data: adding and removing change the stored list,
 * while reading returns a filtered, sorted copy.
 */
#include "Scripts/Game/Model/Survey/SurveyModel.h"

#include <algorithm>

#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Survey {

std::vector<SurveySessionData::SurveyData> SurveyModel::GetActiveSurveys() const {
    const System::DateTime now = Context()->ServerTime();
    std::vector<SurveySessionData::SurveyData> active;
    for (const auto& survey : Data().Surveys) {
        // A survey expiring exactly now is already inactive.
        if (survey.ExpireAt > now) active.push_back(survey);
    }
    // The sort is stable, so surveys sharing an id keep their stored order; AddSurvey does not
    // reject duplicates.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto& a, const auto& b) { return a.DefinitionId < b.DefinitionId; });
    return active;
}

void SurveyModel::AddSurvey(const SurveySessionData::SurveyData& survey) { Data().Surveys.push_back(survey); }

void SurveyModel::RemoveSurvey(const Identifiers::SurveyId& surveyId) {
    auto& surveys = Data().Surveys;
    const auto found =
        std::find_if(surveys.begin(), surveys.end(), [&](const auto& s) { return s.DefinitionId == surveyId; });
    if (found != surveys.end()) surveys.erase(found);
}

} // namespace Game::Model::Survey
