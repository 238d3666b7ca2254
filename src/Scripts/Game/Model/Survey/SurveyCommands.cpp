/*
 * Handles the two ends of a survey's life: the backend trigger adds one to the model, and the
 * player's read pays for it and takes it out. Both change the model before raising their event, so
 * listeners see the new list.
 */
#include "Scripts/Game/Model/Survey/SurveyCommands.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/SurveyDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Survey/SurveyEvents.h"
#include "Scripts/Game/Model/Survey/SurveyModel.h"
#include "System/Exception.h"

namespace Game::Model::Survey {

const Quarrowe::Common::ICommandOutputData* SurveyReadCommand::Execute(SurveyReadInput data) {
    GameModelContext& context = *Context();
    const auto definition = context.RequireDefinitions().Get<::Definitions::SurveyDefinition>(data.DefinitionId.Id());

    SurveyModel* model = &context.Require<SurveyModel>();
    const auto& surveys = model->Data().Surveys;
    // Has to be settled before RemoveSurvey below. On a repeated read the first call pays and
    // removes the survey, and the second finds none and only warns.
    const bool held =
        std::any_of(surveys.begin(), surveys.end(), [&](const auto& s) { return s.DefinitionId == data.DefinitionId; });
    // Paying for a survey the player does not hold would pay a second read of the same survey
    // again; the backend still hears of the read and pays whatever it owes itself.
    if (held) {
        GameModelExtensions::AddReward(context, definition->Rewards(), RewardOptions::None);
    } else {
        Log::Warning("Survey '" + data.DefinitionId.Id() + "' is not offered; no reward paid", "SurveyModel");
    }
    // Removal, event and server output follow whether or not the survey was held.
    model->RemoveSurvey(data.DefinitionId);
    context.EventAggregator()->Trigger(SurveyEvents::SurveyRemovedEvent{data.DefinitionId});
    return CommandOutput::Server();
}

void SurveyTriggerCommand::Execute(const std::shared_ptr<SurveyTrigger>& data) {
    // A missing payload throws before the model is touched or an event raised.
    if (!data) throw System::NullReferenceException();
    Context()->Require<SurveyModel>().AddSurvey(data->Survey);
    Context()->EventAggregator()->Trigger(SurveyEvents::SurveyAddedEvent{data->Survey});
}

QUARROWE_COMMAND_INPUT_DEFINE(SurveyReadInput, DefinitionId);

} // namespace Game::Model::Survey
