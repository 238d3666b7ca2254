/*
 * Groups the two events about the survey list: an addition carries the whole survey, a removal
 * just the id of the survey. The outer struct serves as a scope for them.
 */
#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Survey/SurveySessionData.h"

namespace Game::Model::Survey {

struct SurveyEvents {
    SurveyEvents() = delete;

    struct SurveyAddedEvent {
        QUARROWE_VALUE_EVENT(SurveyAddedEvent, "Game.Model.Survey.SurveyEvents+SurveyAddedEvent");
        SurveySessionData::SurveyData Survey;
    };
    struct SurveyRemovedEvent {
        QUARROWE_VALUE_EVENT(SurveyRemovedEvent, "Game.Model.Survey.SurveyEvents+SurveyRemovedEvent");
        Identifiers::SurveyId DefinitionId;
    };
};

} // namespace Game::Model::Survey
