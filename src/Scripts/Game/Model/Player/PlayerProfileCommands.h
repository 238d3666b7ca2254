/*
 * Execute starts a coroutine, keeps its task in _pending and returns a client output without
 * waiting, so callers learn the outcome later from an event. The coroutine holds the model's life
 * state across the wait and drops the answer if the model has gone by then. A backend facade must
 * be installed on the model first, or Execute throws.
 */
#pragma once
// The name and logo changes ask the backend first, each as a request of its own, and change the
// profile only when it agrees. The commands themselves are local: the processor sends nothing.
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Task.h"

namespace Game::Model::Player {

class PlayerModel;

struct PlayerNameSetInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PlayerNameSetInput, "Game.Model.Player.PlayerNameSetInput");
    // Names the backend request and its log lines; the command's own attribute stays without a
    // name.
    static constexpr Quarrowe::Common::Backend::AsyncCommandAttribute AsyncCommand{"Player:ChangeName"};
    std::string Name;
};

struct PlayerChangeHeadquartersLogoCommandInput {
    QUARROWE_COMMAND_INPUT_DECLARE(PlayerChangeHeadquartersLogoCommandInput,
                                   "Game.Model.Player.PlayerChangeHeadquartersLogoCommandInput");
    static constexpr Quarrowe::Common::Backend::AsyncCommandAttribute AsyncCommand{"Player:ChangeHeadquartersLogo"};
    std::string Logo;
};

class PlayerNameSetCommand final : public Quarrowe::Common::CommandBase<GameModelContext, PlayerNameSetInput> {
    QUARROWE_COMMAND(PlayerNameSetCommand, "Game.Model.Player.PlayerNameSetCommand",
                     Quarrowe::Common::CommandAttribute());

public:
    // Matched against the code of a failed answer: 10030 becomes ErrorWrongName and 10031
    // ErrorAlreadyUsed. For these two the event is the whole report, and the answer skips the
    // response handlers; another code becomes Error and is handed on.
    static constexpr std::int32_t PlayerNameVulgarismError = 10030;
    static constexpr std::int32_t PlayerNameUsedError = 10031;

    // The request of the latest execution; finished once its event is raised.
    const System::Task<>& Pending() const noexcept { return _pending; }

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PlayerNameSetInput data) override;

private:
    // Takes the input by value so that the coroutine owns it after Execute has returned; a
    // reference would dangle during the wait.
    static System::Task<> ChangeNameAsync(PlayerModel* model, PlayerNameSetInput data);
    System::Task<> _pending;
};

class PlayerChangeHeadquartersLogoCommand final
    : public Quarrowe::Common::CommandBase<GameModelContext, PlayerChangeHeadquartersLogoCommandInput> {
    QUARROWE_COMMAND(PlayerChangeHeadquartersLogoCommand, "Game.Model.Player.PlayerChangeHeadquartersLogoCommand",
                     Quarrowe::Common::CommandAttribute());

public:
    const System::Task<>& Pending() const noexcept { return _pending; }

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(PlayerChangeHeadquartersLogoCommandInput data) override;

private:
    // Raises its event only on success, once the model holds the new logo. A refusal goes just to
    // the response handlers.
    static System::Task<> ChangeLogoAsync(PlayerModel* model, PlayerChangeHeadquartersLogoCommandInput data);
    System::Task<> _pending;
};

} // namespace Game::Model::Player
