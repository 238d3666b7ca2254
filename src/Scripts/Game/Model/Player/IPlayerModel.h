/*
 * Exposes the player's profile, level rows and a few display flags; PlayerModel implements it and
 * keeps the setters that commands use outside this interface. The level rows are returned as
 * references to the model's own pointers, which a level-up reassigns, so a caller that works
 * across a level-up must copy the pointer first.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Definitions/PlayerLevelDefinition.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Player/PlayerSessionData.h"
#include "System/DateTime.h"

namespace Game::Model::Player {

class IPlayerModel : public virtual IReadOnlyModel {
public:
    // Null when the table has no row for the level.
    virtual const std::shared_ptr<const ::Definitions::PlayerLevelDefinition>& CurrentLevelDefinition() const = 0;
    // Null at the last level of the table.
    virtual const std::shared_ptr<const ::Definitions::PlayerLevelDefinition>& NextLevelDefinition() const = 0;
    virtual const std::string& Id() const = 0;
    virtual std::int32_t LevelPoints() const = 0;
    virtual System::DateTime LastTimeCompanyLogoChanged() const = 0;
    virtual System::DateTime LastTimePlayerNameChanged() const = 0;
    virtual std::optional<System::DateTime> DemographicSurveyAnsweredAt() const = 0;
    virtual std::int32_t RegionShipAnimationShown() const = 0;
    virtual void SetRegionShipAnimationShown(std::int32_t value) = 0;
    virtual const PlayerSessionData& GetData() const = 0;
    // PlayerModel ignores the argument and answers from the player's block.
    virtual bool IsTester(bool devIsTester) const = 0;
    virtual bool GetIsPayer() const = 0;
    virtual bool ShowDebugTexts() const = 0;
    virtual void ToggleDebugTexts() = 0;
    // Parsed from the stored text on first use and kept until the logo changes, so malformed text
    // throws here.
    virtual const CompanyLogoData& GetCompanyLogoData() const = 0;
};

} // namespace Game::Model::Player
