#pragma once
// A row of the table "message": the content of a news article. The availability dates, duration
// and type are read but not used by the client; the backend decides which messages a player has.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Message {
struct MessageData;
}

namespace Definitions {

class GameDefinitions;

class MessageDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MessageDefinition, "Definitions.MessageDefinition");
    static constexpr std::string_view TableName = "message";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MessageDefinition::IdRaw),
                          MapColumn("available_from", &MessageDefinition::AvailableFrom),
                          MapColumn("available_to", &MessageDefinition::AvailableTo),
                          MapColumn("duration", &MessageDefinition::Duration),
                          MapColumn("title_loca_key", &MessageDefinition::TitleLocaKey),
                          MapColumn("body_loca_key", &MessageDefinition::BodyLocaKey),
                          MapColumn("thumbnail_sprite", &MessageDefinition::ThumbnailSprite),
                          MapColumn("message_sprite", &MessageDefinition::MessageSprite),
                          MapColumn("type", &MessageDefinition::MessageType),
                          MapColumn("button_url", &MessageDefinition::VisitUrl),
                          MapColumn("video_sprite", &MessageDefinition::VideoSprite),
                          MapColumn("video_url", &MessageDefinition::VideoUrl)};
    }

    std::string IdRaw;
    System::DateTime AvailableFrom;
    System::DateTime AvailableTo;
    std::int32_t Duration = 0;
    std::string TitleLocaKey;
    std::string BodyLocaKey;
    std::string ThumbnailSprite;
    std::string MessageSprite;
    std::string MessageType;
    std::string VisitUrl;
    std::string VideoSprite;
    std::string VideoUrl;

    const Game::Model::Identifiers::NewsMessageId& Id() const;
    std::string Key() const override { return Id().ToString(); }

private:
    mutable std::optional<Game::Model::Identifiers::NewsMessageId> _id;
};

class MessageDefinitionExtension {
public:
    MessageDefinitionExtension() = delete;

    // For each message in list order, the rows with its id; a message without a row adds nothing.
    static std::vector<std::shared_ptr<const MessageDefinition>> GetDefinitionsById(
        GameDefinitions& definitions, const std::vector<Game::Model::Message::MessageData>& messages);
};

} // namespace Definitions
