#include "Scripts/Game/Model/Player/PlayerModel.h"

#include "Engine/SceneManager.h"
#include "Platform/DebugConsole.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/Exception.h"

namespace Game::Model::Player {

PlayerModel::~PlayerModel() { _life->alive.store(false); }

void PlayerModel::Init() {
    _id = Data().Id;
    // The player's level needs its row and the one above it: a table without them fails the
    // model's construction. A model built without the player's block has no level to read.
    if (_hasBlock) ReadLevelDefinitions(LevelRows::Required);
    if (Data().IsTester) {
        Engine::SceneManager::LoadScene(DebugSceneName, Engine::LoadSceneMode::Additive);
        Platform::DebugConsole::Show();
    }
}

void PlayerModel::Dispose() { _life->alive.store(false); }

void PlayerModel::PostInit() {
    _maxLevel = DefaultMaxLevel;
    _maxXpInLastLevel = 999;
    // The warehouse belongs to the production economy and may not be among the models built.
    const auto* warehouse = Context()->GetReadOnly<Warehouse::IWarehouseModel>();
    _levelPoints = warehouse != nullptr ? warehouse->GetAmount(Warehouse::MaterialIds::LevelPoint) : 0;
}

void PlayerModel::ReadLevelDefinitions(LevelRows rows) {
    ::Definitions::GameDefinitions& definitions = Context()->RequireDefinitions();
    const std::int32_t level = Data().Level;
    // The runtime's level + 1 wraps: the level above the largest is a level no table holds.
    const auto above = static_cast<std::int32_t>(static_cast<std::uint32_t>(level) + 1U);
    if (rows == LevelRows::Required) {
        _currentLevelDefinition = definitions.Get<::Definitions::PlayerLevelDefinition>(level);
        _nextLevelDefinition = definitions.Get<::Definitions::PlayerLevelDefinition>(above);
    } else {
        _currentLevelDefinition = definitions.Find<::Definitions::PlayerLevelDefinition>(level);
        _nextLevelDefinition = definitions.Find<::Definitions::PlayerLevelDefinition>(above);
    }
}

void PlayerModel::ToggleDebugTexts() {
    _showDebugTexts = !_showDebugTexts;
    TriggerEvent(PlayerEvents::DebugTextsToggledEvent{});
}

const CompanyLogoData& PlayerModel::GetCompanyLogoData() const {
    if (!_companyLogo) _companyLogo = CompanyLogoData::Parse(Data().HeadquartersLogo);
    return *_companyLogo;
}

void PlayerModel::SetCompanyLogoParameters(const std::string& logoString) {
    Data().HeadquartersLogo = logoString;
    _companyLogo.reset();
    _lastTimeCompanyLogoChanged = Context()->ServerTime();
}

void PlayerModel::SetPlayerName(const std::string& name) {
    Data().Name = name;
    _lastTimePlayerNameChanged = Context()->ServerTime();
}

void PlayerModel::SetDemographicSurveyAnswered() { Data().DemographicSurveyAnsweredAt = Context()->ServerTime(); }

void PlayerModel::SetEventsAvailableFrom(System::DateTime time) { Data().EventsAvailableFrom = time; }

void PlayerModel::SetPlayerAsPayer() {
    Data().IsPayer = true;
    TriggerEvent(PlayerEvents::PlayerPayerChangedEvent{});
}

void PlayerModel::CheckAndTriggerPlayerLevelUp(std::int32_t currentLevelPoints) {
    if (currentLevelPoints != _levelPoints) TriggerEvent(PlayerEvents::PlayerLevelPointsChangedEvent{});
    _levelPoints = currentLevelPoints;
}

void PlayerModel::LevelUp() {
    ++Data().Level;
    // Inside a command that has already paid for the level: a table that ends at the new level
    // leaves the row above null rather than failing halfway.
    ReadLevelDefinitions(LevelRows::Optional);
}

} // namespace Game::Model::Player
