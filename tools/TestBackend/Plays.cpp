/*
 * Puts the whole set of plays on one server. The constructor turns the settings into the shared
 * definitions lookup and the two plays kept as members, payments and coins; Install then books
 * each play's rules and answers, and last the player state's handlers. Callbacks set here refer to
 * this object and to the player state, so both must live as long as the server handles requests.
 */
#include "TestBackend/Plays.h"

#include <exception>
#include <iostream>
#include <utility>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "TestBackend/CityPlay.h"
#include "TestBackend/ClientStoragePlay.h"
#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/CompanyPlay.h"
#include "TestBackend/DepotPlay.h"
#include "TestBackend/EraPlay.h"
#include "TestBackend/EventPlay.h"
#include "TestBackend/FactoryPlay.h"
#include "TestBackend/GiftPlay.h"
#include "TestBackend/HeadquartersPlay.h"
#include "TestBackend/JobPlay.h"
#include "TestBackend/LevelUpPlay.h"
#include "TestBackend/MegaJobPlay.h"
#include "TestBackend/PassengerAutomationPlay.h"
#include "TestBackend/PassengerDepotPlay.h"
#include "TestBackend/ProgressPlay.h"
#include "TestBackend/RateBoxPlay.h"
#include "TestBackend/RepairPlay.h"
#include "TestBackend/RestorePlay.h"
#include "TestBackend/ShopPlay.h"
#include "TestBackend/ShowRoomPlay.h"
#include "TestBackend/SupplyDepotPlay.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TutorialPlay.h"
#include "TestBackend/UpgradePlay.h"

namespace TestBackend {

namespace {

// The trainyard commands the backend notes on its output, as they arrive (the plays below note
// their own).
constexpr const char* NotedCommands[] = {"CargoCrane:ReserveRail",
                                         "CargoJobDispatchingWizard:SetupJobDefinition",
                                         "CargoJobDispatchingWizard:SetupTrain",
                                         "PassengerJobDispatchingWizard:SetupJobDefinition",
                                         "PassengerJobDispatchingWizard:SetupTrain",
                                         "Market:Offer:Purchase",
                                         "RegularContentOffer:Purchase",
                                         "Locomotive:UseDurabilityConsumable",
                                         "Locomotive:UpgradeSpeedStat"};

} // namespace

// Members are set in the order the class declares them, not the order written here: _settings has
// to come before _definitions, _payments and _coins, which read it, and _definitions before
// _payments.
Plays::Plays(PlayerState& players, Settings settings)
    : _players(players),
      _settings(std::move(settings)),
      _definitions(PlayerState::DefinitionsOf(_settings.DefinitionsFile)),
      _payments(players, _definitions, _settings.DeclinedPurchases),
      _coins(_settings.CoinSpendingFails) {}

// Gives an empty function without a file. Otherwise each call opens the file read-only and joins
// the job to its location; an unknown job and a failed query both end in -1, so a distance of 0
// stays a real value.
TrainyardPlay::JobDistance Plays::JobDistances(const std::string& definitionsFile) {
    if (definitionsFile.empty()) return {};
    return [definitionsFile](const std::string& jobId) -> std::int32_t {
        try {
            SQLite::Database database(definitionsFile, SQLite::OPEN_READONLY);
            SQLite::Statement query(database,
                                    "SELECT location.distance FROM job JOIN location ON location.id = job.location_id "
                                    "WHERE job.id = ?");
            query.bind(1, jobId);
            if (query.executeStep()) return query.getColumn(0).getInt();
        } catch (const std::exception& error) {
            std::cerr << "TestBackend: cannot read the job's distance: " << error.what() << "\n";
        }
        return -1;
    };
}

// The order of the calls matters where plays book the same command: SetRule replaces the rule
// booked before, and AlsoRule runs after it. Keep this in mind when a play is added or moved.
void Plays::Install(Server& server) {
    const auto distances = JobDistances(_settings.DefinitionsFile);
    TrainyardPlay::Install(server, distances);
    for (const char* name : NotedCommands) {
        // The captured name points to a string literal, which lives as long as the program, so the
        // stored answer may keep the pointer. The answer itself returns an empty list.
        server.Commands().Respond(name, [name](const TrainyardPlay::Json& parameters) {
            CommandNotes::Command(name, parameters);
            return std::vector<TrainyardPlay::Json>();
        });
    }
    const PlayerState::Lookup& definitions = _definitions;
    // The trainyard's trips: dispatches with their routes, unloads, returns and claims.
    JobPlay::Install(server, _players, definitions, distances);
    _coins.Install(server, _players);
    // The shop gets the coin's charge as a callback, so the call to _coins stays in this class.
    // The lambda holds this object's address, not a copy of it.
    ShopPlay::Install(_players, definitions,
                      [this](PlayerState::Player& player, const std::string& reference, std::int64_t slot,
                             const ShopPlay::Json& offer) { return _coins.Spend(player, reference, slot, offer); });
    ShowRoomPlay::Install(server, _players, definitions);
    RepairPlay::Install(server, _players, definitions);
    DepotPlay::Install(server, _players, definitions);
    PassengerDepotPlay::Install(server, _players, definitions);
    PassengerAutomationPlay::Install(server, _players, definitions);
    MegaJobPlay::Install(server, _players, definitions);
    _payments.Install(server);
    UpgradePlay::Install(server, _players, definitions);
    FactoryPlay::Install(server, _players, definitions);
    CompanyPlay::Install(server, _players, definitions);
    GiftPlay::Install(server, _players);
    SupplyDepotPlay::Install(server, _players, definitions);
    EventPlay::Install(server, _players, definitions);
    EraPlay::Install(server, _players, definitions);
    CityPlay::Install(server, _players, definitions);
    HeadquartersPlay::Install(server, _players, definitions);
    RateBoxPlay::Install(server, _players, _settings.AskRating);
    // Regions, locations, news, surveys, materials, the fuel station's collect and the tasks.
    ProgressPlay::Install(server, _players, definitions);
    if (_settings.OfferRestore) RestorePlay::Install(server, _players);
    // The tutorial's groups, the end of a new player's first session (TutorialPlay.h), the
    // player's level-ups (LevelUpPlay.h) and the client's own entries (ClientStoragePlay.h).
    TutorialPlay::Install(server, _players);
    LevelUpPlay::Install(server, _players, definitions);
    ClientStoragePlay::Install(_players);
    // Rules are looked up by name at each request; installing the handlers last means the first
    // request they serve finds the full set.
    _players.Install(server);
}

} // namespace TestBackend
