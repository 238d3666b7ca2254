#pragma once
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Survey/SurveySessionData.h"

namespace Game::Model::Survey {

class ISurveyModel : public virtual IReadOnlyModel {
public:
    // A new list of the surveys that expire after the server time, ordered by id.
    virtual std::vector<SurveySessionData::SurveyData> GetActiveSurveys() const = 0;
};

} // namespace Game::Model::Survey
