/*
 * Declares two commands of the same shape, each pairing an input that holds a group name with a
 * class that executes it on the game model context. The inputs are separate types, so each command
 * has its own type name.
 */
#pragma once
// Enabling and disabling a tutorial group: executed at once, then sent with the next command
// collection. Every input passes validation.
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Tutorial {

struct TutorialAddGroupInput {
    // The string spells out the namespace and type, independently of the C++ name, so renaming the
    // struct does not change it.
    QUARROWE_COMMAND_INPUT_DECLARE(TutorialAddGroupInput, "Game.Model.Tutorial.TutorialAddGroupInput");
    std::string Group;
};

struct TutorialRemoveGroupInput {
    QUARROWE_COMMAND_INPUT_DECLARE(TutorialRemoveGroupInput, "Game.Model.Tutorial.TutorialRemoveGroupInput");
    std::string Group;
};

class TutorialAddGroupCommand final : public Quarrowe::Common::CommandBase<GameModelContext, TutorialAddGroupInput> {
    // The command carries two strings, its type name and the attribute's "Tutorial:Group:Add"; the
    // removing command differs in both, which keeps the two apart.
    QUARROWE_COMMAND(TutorialAddGroupCommand, "Game.Model.Tutorial.TutorialAddGroupCommand",
                     Quarrowe::Common::CommandAttribute("Tutorial:Group:Add"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(TutorialAddGroupInput data) override;
};

class TutorialRemoveGroupCommand final
    : public Quarrowe::Common::CommandBase<GameModelContext, TutorialRemoveGroupInput> {
    QUARROWE_COMMAND(TutorialRemoveGroupCommand, "Game.Model.Tutorial.TutorialRemoveGroupCommand",
                     Quarrowe::Common::CommandAttribute("Tutorial:Group:Remove"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(TutorialRemoveGroupInput data) override;
};

} // namespace Game::Model::Tutorial
