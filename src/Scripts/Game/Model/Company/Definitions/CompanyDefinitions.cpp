/*
 * Finds company rows for a value or an era year and turns colour text into an engine colour. The
 * two level searches scan the whole table and need no sorted rows, while the competitor search
 * stops at the first match and so depends on row order. ParseHexColor reports bad text as an empty
 * optional and leaves the fallback to Color().
 */
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"

#include <cctype>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"

namespace Definitions {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

std::optional<Engine::Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Past this check the length is even, so text[i + 1] in the loop stays in range.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" becomes 1, 128/255, 0 and
    // 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

const Engine::Color& CompanyValueCompetitorColorDefinition::Color() const {
    if (!_color) _color = ParseHexColor(ColorRaw).value_or(Engine::Color::white);
    return *_color;
}

std::int32_t CompanyLevelExtension::GetCompanyLevelCount(GameDefinitions& definitions) {
    return static_cast<std::int32_t>(definitions.Get<CompanyLevelDefinition>()->size());
}

std::shared_ptr<const CompanyLevelDefinition> CompanyLevelExtension::GetCompanyLevelDefinitionByCompanyValue(
    GameDefinitions& definitions, std::int32_t companyValue) {
    std::shared_ptr<const CompanyLevelDefinition> best;
    for (const auto& row : *definitions.Get<CompanyLevelDefinition>()) {
        if (row->MinCompanyValue > companyValue) continue;
        // With minimums 0, 100 and 250, a value of 180 ends on the row at 100.
        if (best == nullptr || row->MinCompanyValue > best->MinCompanyValue) best = row;
    }
    return best;
}

std::shared_ptr<const CompanyLevelDefinition> CompanyLevelExtension::GetNextCompanyLevelDefinition(
    GameDefinitions& definitions, std::int32_t companyValue) {
    std::shared_ptr<const CompanyLevelDefinition> best;
    for (const auto& row : *definitions.Get<CompanyLevelDefinition>()) {
        // An exact hit is skipped too: with minimums 0, 100 and 250, a value of 100 gives the row
        // at 250.
        if (row->MinCompanyValue <= companyValue) continue;
        if (best == nullptr || row->MinCompanyValue < best->MinCompanyValue) best = row;
    }
    return best;
}

std::shared_ptr<const CompanyValueCompetitorDefinition> CompanyLevelExtension::GetCompanyCompetitionDefinition(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraYearId& playerEraYear) {
    const std::int32_t playerOrder = definitions.Get<EraYearDefinition>(playerEraYear.Id())->EraOrder;
    for (const auto& row : *definitions.Get<CompanyValueCompetitorDefinition>()) {
        // Years are compared by EraOrder, not by their text. With rows at orders 2, 5 and 9 and
        // the player at 4, the row at 5 is returned.
        if (definitions.Get<EraYearDefinition>(row->MinEraYearRaw)->EraOrder >= playerOrder) return row;
    }
    return nullptr;
}

} // namespace Definitions
