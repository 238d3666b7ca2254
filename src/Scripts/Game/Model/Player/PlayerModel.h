#pragma once
// The player's identity and profile: id, company name, headquarters logo, level with its table
// rows, payer and tester flags, the demographic survey and the live-event start.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "System/TrackedObject.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace Game::Model::Player {

class PlayerModel final : public ModelBase<PlayerSessionData>, public IPlayerModel {
public:
    QUARROWE_TYPE_NAME(PlayerModel, "Game.Model.Player.PlayerModel");
    static constexpr ModelAttribute Model{"player"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IPlayerModel>;

    static constexpr std::int32_t DefaultMaxLevel = 999;
    // The developer scene a tester gets on top of the game.
    static constexpr const char* DebugSceneName = "DebugScene";

    PlayerModel() = default;
    ~PlayerModel() override;

    // Notes whether the player's block came before the model's own start-up reads it.
    void Init(GameModelContext* context, std::shared_ptr<void> data, std::type_index dataType) override {
        _hasBlock = data != nullptr;
        ModelBase::Init(context, std::move(data), dataType);
    }
    void PostInit() override;
    void Dispose() override;

    // Alive until the model is disposed or freed; a request still in flight holds it and drops its
    // answer once the model is gone.
    const std::shared_ptr<System::LifeState>& Life() const noexcept { return _life; }

    const std::shared_ptr<const ::Definitions::PlayerLevelDefinition>& CurrentLevelDefinition() const override {
        return _currentLevelDefinition;
    }
    const std::shared_ptr<const ::Definitions::PlayerLevelDefinition>& NextLevelDefinition() const override {
        return _nextLevelDefinition;
    }
    const std::string& Id() const override { return _id; }
    std::int32_t LevelPoints() const override { return _levelPoints; }
    System::DateTime LastTimeCompanyLogoChanged() const override { return _lastTimeCompanyLogoChanged; }
    System::DateTime LastTimePlayerNameChanged() const override { return _lastTimePlayerNameChanged; }
    std::optional<System::DateTime> DemographicSurveyAnsweredAt() const override {
        return Data().DemographicSurveyAnsweredAt;
    }
    std::int32_t RegionShipAnimationShown() const override { return _regionShipAnimationShown; }
    void SetRegionShipAnimationShown(std::int32_t value) override { _regionShipAnimationShown = value; }
    const PlayerSessionData& GetData() const override { return Data(); }
    bool IsTester(bool) const override { return Data().IsTester; }
    bool GetIsPayer() const override { return Data().IsPayer; }
    bool ShowDebugTexts() const override { return _showDebugTexts; }
    void ToggleDebugTexts() override;
    const CompanyLogoData& GetCompanyLogoData() const override;

    std::int32_t MaxLevel() const noexcept { return _maxLevel; }
    std::int32_t MaxXpInLastLevel() const noexcept { return _maxXpInLastLevel; }
    std::int32_t GetLevel() const { return Data().Level; }

    void SetCompanyLogoParameters(const std::string& logoString);
    void SetPlayerName(const std::string& name);
    void SetDemographicSurveyAnswered();
    void SetEventsAvailableFrom(System::DateTime time);
    void SetPlayerAsPayer();
    // Called whenever the warehouse's amount of level points changes.
    void CheckAndTriggerPlayerLevelUp(std::int32_t currentLevelPoints);
    void LevelUp();

    // The facade the profile requests go through; the session installs it. Null until then.
    Quarrowe::Common::Backend::BackendFacade* BackendFacade() const noexcept { return _backendFacade; }
    void SetBackendFacade(Quarrowe::Common::Backend::BackendFacade* facade) noexcept { _backendFacade = facade; }

protected:
    void Init() override;

private:
    // Whether the rows of the level and the one above are read (DefinitionNotFoundException for a
    // missing one) or looked up (null for a missing one).
    enum class LevelRows { Required, Optional };
    void ReadLevelDefinitions(LevelRows rows);

    bool _hasBlock = false;

    std::string _id;
    std::shared_ptr<const ::Definitions::PlayerLevelDefinition> _currentLevelDefinition;
    std::shared_ptr<const ::Definitions::PlayerLevelDefinition> _nextLevelDefinition;
    std::int32_t _maxLevel = 0;
    std::int32_t _maxXpInLastLevel = 0;
    std::int32_t _levelPoints = 0;
    mutable std::optional<CompanyLogoData> _companyLogo;
    System::DateTime _lastTimeCompanyLogoChanged = System::DateTime::MinValue;
    System::DateTime _lastTimePlayerNameChanged = System::DateTime::MinValue;
    bool _showDebugTexts = false;
    std::int32_t _regionShipAnimationShown = 0;
    Quarrowe::Common::Backend::BackendFacade* _backendFacade = nullptr;
    std::shared_ptr<System::LifeState> _life = std::make_shared<System::LifeState>();
};

} // namespace Game::Model::Player
