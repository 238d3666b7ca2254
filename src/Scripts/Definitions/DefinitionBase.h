#pragma once
// Base of every row class of the definitions database, and the key and preview interfaces row
// classes implement.
//
// A row class names its table and its mapped columns as static data:
//
//   class UnlockKeyDefinition : public DefinitionBase, public IStringKeyDefinition {
//   public:
//       QUARROWE_TYPE_NAME(UnlockKeyDefinition, "Definitions.UnlockKeyDefinition");
//       static constexpr std::string_view TableName = "unlock_key";
//       static constexpr auto Columns() {
//           return std::tuple{PrimaryKeyColumn("id", &UnlockKeyDefinition::IdRaw),
//                             MapColumn("content_type", &UnlockKeyDefinition::ContentTypeRaw)};
//       }
//       std::string IdRaw;
//       std::string ContentTypeRaw;
//       std::string Key() const override { return IdRaw; }
//   };
//
// A column that needs parsing is mapped to a text member ending in Raw or Json; its parsed view is
// a const member function of the same stem that parses once and keeps the result in the row
// (rows are never changed after they are read).
#include <cstdint>
#include <string>
#include <string_view>

namespace Quarrowe::Common::Backend {
class IJsonParser;
}

namespace Definitions {

class SQLiteDefinitions;

class DefinitionBase {
public:
    virtual ~DefinitionBase() = default;

    // The database opened most recently, while it is open; null before and after.
    static SQLiteDefinitions* Definitions() noexcept;
    // The shared JSON parser of JSON columns; null before the first database is opened.
    static const Quarrowe::Common::Backend::IJsonParser* Parser() noexcept;
    static void Inject(SQLiteDefinitions* provider, const Quarrowe::Common::Backend::IJsonParser* parser) noexcept;
};

// Rows looked up by a whole-number key.
class ISingleKeyDefinition {
public:
    virtual ~ISingleKeyDefinition() = default;
    virtual std::int32_t Key() const = 0;
};

// Rows looked up by a text key (for typed ids, the id's text).
class IStringKeyDefinition {
public:
    virtual ~IStringKeyDefinition() = default;
    virtual std::string Key() const = 0;
};

// Rows with a sprite shown as their preview in lists and tooltips.
class IPreviewSpriteDefinition {
public:
    virtual ~IPreviewSpriteDefinition() = default;
    virtual std::string PreviewSpriteId() const = 0;
};

} // namespace Definitions
