/*
 * Applies a store request to the model and reports it as a command the backend also applies.
 * Require fetches the concrete model, because Store is not part of the read interface.
 */
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataStoreCommand.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"

#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "System/Exception.h"

namespace Game::Model::ClientStorageData {

const Quarrowe::Common::ICommandOutputData* ClientStorageDataStoreCommand::Execute(ClientStorageDataStoreInput data) {
    Context()->Require<ClientStorageDataModel>().Store(data.Key, data.Data);
    return CommandOutput::Server();
}

QUARROWE_COMMAND_INPUT_DEFINE(ClientStorageDataStoreInput, Key, Data);

} // namespace Game::Model::ClientStorageData
