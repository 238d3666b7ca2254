/*
 * Declares the command that answers a read survey and the one that takes a new survey from the
 * backend. They work on the same survey model but run in opposite directions: the first starts
 * from a local input and returns output data, the second receives a backend payload and returns
 * nothing.
 */
#pragma once
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Survey/SurveySessionData.h"

namespace Game::Model::Survey {

struct SurveyReadInput {
    QUARROWE_COMMAND_INPUT_DECLARE(SurveyReadInput, "Game.Model.Survey.SurveyReadInput");
    // Selects both the definition row holding the rewards and the held survey to remove.
    Identifiers::SurveyId DefinitionId;
};

// Pays the survey's rewards and removes it. A survey id without a row fails in the definitions
// read before anything changes.
class SurveyReadCommand final : public Quarrowe::Common::CommandBase<GameModelContext, SurveyReadInput> {
    QUARROWE_COMMAND(SurveyReadCommand, "Game.Model.Survey.SurveyReadCommand",
                     Quarrowe::Common::CommandAttribute("Survey:Read"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(SurveyReadInput data) override;
};

// Stores the survey carried by the payload and announces it; no reward is paid until the read.
class SurveyTriggerCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, SurveyTrigger> {
    QUARROWE_BACKEND_COMMAND(SurveyTriggerCommand, "Game.Model.Survey.SurveyTriggerCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Survey:Trigger"));

protected:
    void Execute(const std::shared_ptr<SurveyTrigger>& data) override;
};

} // namespace Game::Model::Survey
