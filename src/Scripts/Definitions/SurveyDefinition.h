#pragma once
// A row of the table "survey": a web survey the backend can offer, and what completing it pays.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class SurveyDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SurveyDefinition, "Definitions.SurveyDefinition");
    static constexpr std::string_view TableName = "survey";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SurveyDefinition::IdRaw),
                          MapColumn("title_loca_key", &SurveyDefinition::TitleLocaKey),
                          MapColumn("desc_loca_key", &SurveyDefinition::DescLocaKey),
                          MapColumn("completion_type_id", &SurveyDefinition::CompletionTypeIdRaw),
                          MapColumn("link", &SurveyDefinition::Link),
                          MapColumn("duration", &SurveyDefinition::Duration),
                          MapColumn("rewards", &SurveyDefinition::RewardsJson)};
    }

    std::string IdRaw;
    std::string TitleLocaKey;
    std::string DescLocaKey;
    std::string CompletionTypeIdRaw;
    std::string Link;
    std::int32_t Duration = 0;
    std::string RewardsJson;

    const Game::Model::Identifiers::SurveyId& Id() const;
    const Game::Model::Identifiers::CompletionTypeId& CompletionTypeId() const;
    // An empty collection for an empty column; a malformed one throws the JSON reader's error.
    const Game::Model::ValueObjects::ItemCollectionVO& Rewards() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::SurveyId> _id;
    mutable std::optional<Game::Model::Identifiers::CompletionTypeId> _completionTypeId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _rewards;
};

} // namespace Definitions
