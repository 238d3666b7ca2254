/*
 * Converts the headquarters logo between six numbers and semicolon-separated text, and maps the
 * player's block to JSON. Parse and ToString rely on the same field order, so they must change
 * together.
 */
#include "Scripts/Game/Model/Player/PlayerSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

#include "Scripts/Game/Presentation/Tutorial/Utils/ParseUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::Player {

CompanyLogoData CompanyLogoData::Parse(const std::string& text) {
    const std::vector<std::int32_t> numbers = ::Utils::ParseUtils::GetIntArrayFromString(std::string_view(text), ";");
    // Numbers past the sixth are ignored: "1;2;3;4;5;6;7" parses like "1;2;3;4;5;6", while
    // "1;2;;3;4;5" leaves five and throws.
    if (numbers.size() < 6) throw System::IndexOutOfRangeException();
    return CompanyLogoData{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

std::string CompanyLogoData::ToString() const {
    return System::String::Format("{0};{1};{2};{3};{4};{5}", LogoSpriteId, LogoColorId, DecorationSpriteId,
                                  DecorationColorId, BackgroundSpriteId, BackgroundColorId);
}

QUARROWE_BACKEND_JSON_DEFINE(PlayerSessionData, Id, Level, Name, TimeOffset, IsTester, DemographicSurveyAnsweredAt,
                             EventsAvailableFrom, HeadquartersLogo, IsPayer)

} // namespace Game::Model::Player
