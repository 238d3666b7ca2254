#pragma once
// The "game" block: which backend environment the client plays against and whether the player's
// account is linked to the account service; and the backend's "Game:NuvoId:Update".
#include <memory>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::Game {

struct GameSessionData {
    std::string Env;
    std::string EnvName;
    bool HasNuvoIdRegistered = false;
};
QUARROWE_BACKEND_JSON(GameSessionData, Env, EnvName, HasNuvoIdRegistered)

struct NuvoIdEvents {
    NuvoIdEvents() = delete;
    struct OnNuvoIdRegistered {
        QUARROWE_VALUE_EVENT(OnNuvoIdRegistered, "Game.Model.Game.Misc.NuvoIdEvents+OnNuvoIdRegistered");
    };
};

class IGameModel : public virtual IReadOnlyModel {
public:
    static constexpr std::string_view ProdEnvironment = "prod";

    virtual const std::string& Environment() const = 0;
    virtual const std::string& EnvironmentName() const = 0;
    virtual bool HasNuvoIdRegistered() const = 0;
};

class GameModel final : public ModelBase<GameSessionData>, public IGameModel {
public:
    QUARROWE_TYPE_NAME(GameModel, "Game.Model.Game.GameModel");
    static constexpr ModelAttribute Model{"game"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IGameModel>;

    const std::string& Environment() const override { return Data().Env; }
    const std::string& EnvironmentName() const override { return Data().EnvName; }
    bool HasNuvoIdRegistered() const override { return Data().HasNuvoIdRegistered; }

    // Sets the flag and queues OnNuvoIdRegistered for the next dispatch.
    void RegisterNuvoId();
};

struct NuvoIdUpdatedInput : Quarrowe::Common::Backend::ICommandData {
    // Carried by the backend; the command does not read it.
    bool HasNuvoIdRegistered = false;
};
QUARROWE_BACKEND_JSON(NuvoIdUpdatedInput, HasNuvoIdRegistered)

// Whatever the input says, the account counts as linked from now on.
class NuvoIdUpdated final : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, NuvoIdUpdatedInput> {
    QUARROWE_BACKEND_COMMAND(NuvoIdUpdated, "Game.Model.Game.NuvoIdUpdated",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Game:NuvoId:Update"));

protected:
    void Execute(const std::shared_ptr<NuvoIdUpdatedInput>& data) override;
};

} // namespace Game::Model::Game
