#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "System/DateTime.h"

namespace Game::Model::Player {

struct PlayerSessionData {
    std::string Id;
    std::int32_t Level = 0;
    std::string Name;
    // Carried in the block; the client reads it nowhere.
    std::int32_t TimeOffset = 0;
    bool IsTester = false;
    std::optional<System::DateTime> DemographicSurveyAnsweredAt;
    std::optional<System::DateTime> EventsAvailableFrom;
    std::string HeadquartersLogo;
    bool IsPayer = false;
};
QUARROWE_BACKEND_JSON_DECLARE(PlayerSessionData);

// The headquarters logo; its text form is the stored block value and the command parameter.
struct CompanyLogoData {
    std::int32_t LogoSpriteId = 0;
    std::int32_t LogoColorId = 0;
    std::int32_t DecorationSpriteId = 0;
    std::int32_t DecorationColorId = 0;
    std::int32_t BackgroundSpriteId = 0;
    std::int32_t BackgroundColorId = 0;

    // Empty parts are dropped; a part that is not a number throws the parser's error, fewer than
    // six numbers IndexOutOfRangeException.
    static CompanyLogoData Parse(const std::string& text);
    std::string ToString() const;

    friend bool operator==(const CompanyLogoData&, const CompanyLogoData&) = default;
};

} // namespace Game::Model::Player
