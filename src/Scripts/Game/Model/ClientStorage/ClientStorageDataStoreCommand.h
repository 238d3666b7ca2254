/*
 * Carries one storage write from the model to the command processor and back into the model's
 * Store. The input owns copies of key and text, so it can outlive the caller's strings. Since Data
 * replaces the old text entirely, a list must include its earlier parts, or they are lost.
 */
#pragma once
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::ClientStorageData {

struct ClientStorageDataStoreInput {
    QUARROWE_COMMAND_INPUT_DECLARE(ClientStorageDataStoreInput,
                                   "Game.Model.ClientStorageData.ClientStorageDataStoreInput");
    ClientStorageDataStoreInput() = default;
    ClientStorageDataStoreInput(std::string key, std::string data) : Key(std::move(key)), Data(std::move(data)) {}
    std::string Key;
    std::string Data;
};

// The whole value travels every time, never a delta.
class ClientStorageDataStoreCommand final
    : public Quarrowe::Common::CommandBase<GameModelContext, ClientStorageDataStoreInput> {
    // The command name says "ClientDataStorage", a different word order from the type names here.
    QUARROWE_COMMAND(ClientStorageDataStoreCommand, "Game.Model.ClientStorageData.ClientStorageDataStoreCommand",
                     Quarrowe::Common::CommandAttribute("ClientDataStorage:Store").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(ClientStorageDataStoreInput data) override;
};

} // namespace Game::Model::ClientStorageData
