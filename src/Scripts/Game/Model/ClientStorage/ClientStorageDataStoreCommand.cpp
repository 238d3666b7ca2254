#include "Scripts/Game/Model/ClientStorage/ClientStorageDataStoreCommand.h"

#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "System/Exception.h"

namespace Game::Model::ClientStorageData {

const Quarrowe::Common::ICommandOutputData* ClientStorageDataStoreCommand::Execute(ClientStorageDataStoreInput data) {
    Context()->Require<ClientStorageDataModel>().Store(data.Key, data.Data);
    return CommandOutput::Server();
}

} // namespace Game::Model::ClientStorageData
