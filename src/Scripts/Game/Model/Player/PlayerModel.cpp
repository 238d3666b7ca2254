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
    ReadLevelDefinitions();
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

// A level without a row (or without one above it) leaves the definition null instead of failing
// the whole start-up: the level comes from the backend and the table may lag behind it.
void PlayerModel::ReadLevelDefinitions() {
    ::Definitions::GameDefinitions* definitions = &Context()->RequireDefinitions();
    const std::int32_t level = Data().Level;
    _currentLevelDefinition = definitions->Find<::Definitions::PlayerLevelDefinition>(level);
    _nextLevelDefinition =
        level < INT32_MAX ? definitions->Find<::Definitions::PlayerLevelDefinition>(level + 1) : nullptr;
    if (_currentLevelDefinition == nullptr)
        Log::Error("No player_level row for level " + std::to_string(level), "PlayerModel");
    if (_nextLevelDefinition == nullptr)
        Log::Warning("No player_level row above level " + std::to_string(level), "PlayerModel");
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
    ReadLevelDefinitions();
}

} // namespace Game::Model::Player
