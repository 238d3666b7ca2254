/*
 * Constructing a session starts an application, loads the definitions, puts a recorder in place of
 * the network and feeds a made-up login response into the game model. After that, each command
 * reaching the network is turned into JSON and appended to a list that tests read. The commands
 * sent while loading are dropped, so the list starts empty.
 */
#pragma once
// A game model over the fixture definitions with the real client storage, whose store commands
// are recorded instead of sent: what the settings write can be read back as the backend would see it.
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "TestSupport/DevelopmentBuild.h"

namespace Game::Presentation::Testing {

struct SentCommand {
    std::string Name;
    Quarrowe::Common::Backend::Json Parameters;
};

class RecordingNetwork final : public Quarrowe::Common::INetworkCommandProcessor {
public:
    void Process(const Quarrowe::Common::CommandInput& inputData, const Quarrowe::Common::ICommandOutputData&,
                 const Quarrowe::Common::CommandAttribute& attribute) override {
        Sent.push_back({std::string(attribute.CommandName()), inputData.ToJson()});
    }
    // The store commands' keys, in order.
    std::vector<std::string> StoredKeys() const {
        // Expects every recorded command to hold a string under "Key"; for other commands read
        // Sent directly.
        std::vector<std::string> keys;
        for (const SentCommand& command : Sent) keys.push_back(command.Parameters["Key"].get<std::string>());
        return keys;
    }
    std::vector<SentCommand> Sent;
};

// `settings` are "Key"/"Data" pairs of the player's client storage at login.
class ClientStorageSession {
public:
    explicit ClientStorageSession(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        using Quarrowe::Common::Backend::Json;
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<Game::Model::GameModelContext>();
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        // A fixed clock, so results that depend on server time repeat from run to run.
        context->SetServerTimeSource([] { return System::DateTime(2024, 5, 1, 15, 30, 0, System::DateTimeKind::Utc); });
        context->CommandProcessor().InjectNetworkProcessor(&network);
        // These two entries are present in every session. The caller's pairs are appended after
        // them, so a pair with one of these keys adds a second entry and does not replace the
        // first.
        Json block{{"ClientData", Json::array({Json{{"Key", "region_seen"}, {"Data", "region_1"}},
                                               Json{{"Key", "region_location_seen"}, {"Data", "location_start"}}})}};
        for (const auto& [key, data] : settings) block["ClientData"].push_back({{"Key", key}, {"Data", data}});
        Game::Model::InitialData initial(Game::Model::GameModels());
        initial.ParseData(
            Json{{"Success", true}, {"Data", Json::array({Json{{"Type", "client_storage_data"}, {"Data", block}}})}}
                .get<Quarrowe::Common::Backend::InitialDataResponse>());
        if (!context->LoadData(initial)) throw System::InvalidOperationException("load failed");
        model = context->Get<Game::Model::ClientStorageData::ClientStorageDataModel>();
        // Has to come after the load, or its commands would mix with the test's own.
        network.Sent.clear();
    }
    ~ClientStorageSession() { app->Dispose(); }

    // Declared before app and so destroyed after it, because the command processor was given this
    // object's address.
    RecordingNetwork network;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Model::GameModelContext* context = nullptr;
    Game::Model::ClientStorageData::ClientStorageDataModel* model = nullptr;
};

} // namespace Game::Presentation::Testing
