/*
 * Builds, combines, formats and serialises one item: a category, a text Value, an amount and its
 * doubling and weight settings. A material is held as its id's text in Value, which the
 * constructors write and ToMaterial turns back. The operators return new items and leave their
 * operands alone. from_json accepts more forms than to_json writes, with the Read helpers
 * converting or rejecting what they are given.
 */
#include "Scripts/Game/Model/ValueObjects/Item.h"

#include <functional>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "System/String.h"
#include "System/TimeSpan.h"

namespace Game::Model::ValueObjects {

using Definitions::ItemCategoryEnum;
using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

Item::Item(const Identifiers::MaterialId& materialId, std::int32_t amount, bool isDoubleable, std::int32_t weight)
    : Item(ItemCategoryEnum::material, materialId.ToString(), amount, isDoubleable, weight) {}

Item::Item(const Material& material)
    : Item(ItemCategoryEnum::material, material.DefinitionId ? material.DefinitionId.Id() : std::string(),
           material.Amount) {}

Material Item::ToMaterial() const {
    // Another category gives a default Material instead of an error, so test the category first
    // where the difference matters.
    if (Id != ItemCategoryEnum::material) return Material();
    return Material(Identifiers::MaterialId(Value), Amount);
}

Item operator+(const Item& a, const Item& b) {
    // Weight is not compared, so items that differ only in it can be added.
    if (a.Id != b.Id || a.Value != b.Value || a.IsDoubleable != b.IsDoubleable) {
        throw System::InvalidOperationException("You can't add ItemVO with different ItemType or Value");
    }
    // Signed overflow is undefined in C++, hence WrappingAdd instead of a plain +; operator*
    // follows the same rule.
    return Item(a, Detail::WrappingAdd(a.Amount, b.Amount), a.IsDoubleable);
}

Item operator*(const Item& a, std::int32_t multiplier) {
    return Item(a, Detail::WrappingMultiply(a.Amount, multiplier), a.IsDoubleable);
}

std::int32_t Item::GetHashCode() const noexcept {
    // Unsigned arithmetic lets the products wrap in a defined way. Weight is left out, so items
    // that differ only in it hash alike. std::hash may vary between standard libraries, so the
    // result should not be stored.
    std::uint32_t h = static_cast<std::uint32_t>(Id);
    h = h * 397U ^ static_cast<std::uint32_t>(std::hash<std::string>{}(Value));
    h = h * 397U ^ static_cast<std::uint32_t>(Amount);
    h = h * 397U ^ (IsDoubleable ? 1U : 0U);
    return static_cast<std::int32_t>(h);
}

std::string Item::ToString() const {
    return System::String::Format("{0}x {1}/{2} d:{3}", Amount, System::Enum::ToString(Id), Value, IsDoubleable);
}

std::string Item::GetItemAmountText() const {
    switch (Id) {
    case ItemCategoryEnum::locomotive:
    case ItemCategoryEnum::passenger_train: return "1";
    case ItemCategoryEnum::boost:
        // A boost's Amount is a duration in seconds: 90 is formatted as a span of a minute and a
        // half.
        return Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(Amount));
    default: return Utils::NumberExtensions::ToCV3Format(Amount);
    }
}

void to_json(Json& j, const Item& item) {
    j = Json::object();
    j["Id"] = static_cast<int>(item.Id);
    // Left out when none was set, so that the item is not read back as having a value.
    if (item.HasValue()) j["Value"] = item.Value;
    j["Amount"] = item.Amount;
    j["IsDoubleable"] = item.IsDoubleable;
    j["Weight"] = item.Weight;
}

namespace {

std::int32_t ReadInt32(const Json& member, const char* name) {
    if (member.is_null()) return 0;
    if (member.is_number_integer()) {
        // Tested before the conversion: 18446744073709551615 read as a signed 64-bit number would
        // turn into -1 and pass the range check below.
        const bool tooLarge = member.is_number_unsigned() && member.get<std::uint64_t>() > INT32_MAX;
        const auto wide = tooLarge ? std::int64_t{0} : member.get<std::int64_t>();
        if (!tooLarge && wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<std::int32_t>(wide);
    }
    throw System::FormatException(std::string("Item.") + name + " is not a 32-bit whole number: " + member.dump());
}

bool ReadBoolean(const Json& member) {
    if (member.is_null()) return false;
    if (member.is_boolean()) return member.get<bool>();
    if (member.is_number_integer()) return member.get<std::int64_t>() != 0;
    if (member.is_number_float()) return member.get<double>() != 0.0;
    if (member.is_string()) {
        // Text counts only as a number: "1" is true, "0" is false, and the word "true" ends in the
        // exception below.
        double number = 0;
        if (System::Double::TryParse(member.get_ref<const std::string&>(), number)) return number != 0.0;
    }
    throw System::FormatException("Item.IsDoubleable is not a boolean: " + member.dump());
}

ItemCategoryEnum ReadCategory(const Json& member) {
    if (member.is_null()) return ItemCategoryEnum::none;
    if (member.is_number_integer()) return static_cast<ItemCategoryEnum>(ReadInt32(member, "Id"));
    if (member.is_string()) {
        ItemCategoryEnum category{};
        if (System::Enum::TryParse(member.get_ref<const std::string&>(), category, true)) return category;
    }
    throw System::FormatException("Item.Id names no item category: " + member.dump());
}

} // namespace

void from_json(const Json& j, Item& item) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for Item.");
    // Filled first and moved over at the end, so an exception while reading leaves item as it was.
    // A missing member keeps Item's default, but a null Amount or Weight becomes 0.
    Item read;
    if (const Json* member = BackendJson::Find(j, "Id")) read.Id = ReadCategory(*member);
    if (const Json* member = BackendJson::Find(j, "Value")) {
        if (member->is_string()) {
            read.Value = member->get<std::string>();
            read._hasValue = true;
        } else if (member->is_number()) {
            // A numeric value is kept as its JSON text, so 12 becomes "12".
            read.Value = member->dump();
            read._hasValue = true;
        } else if (!member->is_null()) {
            throw System::FormatException("Item.Value is not a text: " + member->dump());
        }
    }
    if (const Json* member = BackendJson::Find(j, "Amount")) read.Amount = ReadInt32(*member, "Amount");
    if (const Json* member = BackendJson::Find(j, "IsDoubleable")) read.IsDoubleable = ReadBoolean(*member);
    if (const Json* member = BackendJson::Find(j, "Weight")) read.Weight = ReadInt32(*member, "Weight");
    item = std::move(read);
}

} // namespace Game::Model::ValueObjects
