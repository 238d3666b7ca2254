#pragma once
// The web surveys the backend offers the player. An expired survey stays listed until it is read
// but is no longer active.
#include <vector>

#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Survey/ISurveyModel.h"
#include "Scripts/Game/Model/Survey/SurveySessionData.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"

namespace Game::Model::Survey {

class SurveyModel final : public ModelBase<SurveySessionData>, public ISurveyModel {
public:
    QUARROWE_TYPE_NAME(SurveyModel, "Game.Model.Survey.SurveyModel");
    static constexpr ModelAttribute Model{"survey"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ISurveyModel>;

    std::vector<SurveySessionData::SurveyData> GetActiveSurveys() const override;
    void AddSurvey(const SurveySessionData::SurveyData& survey);
    // The first survey of that id; nothing when there is none.
    void RemoveSurvey(const Identifiers::SurveyId& surveyId);
};

} // namespace Game::Model::Survey
