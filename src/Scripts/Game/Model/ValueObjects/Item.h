#pragma once
// One entry of a reward or price: a category and what it names (Value), an amount, whether it
// takes part in doubling, and a weight that nothing reads. Value may be absent (an item made
// without one, or read without one or as null): its text is then empty, and its wire form leaves
// the key out rather than writing "". Copies and the amount helpers keep the absence.
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::ValueObjects {

struct Item {
    Definitions::ItemCategoryEnum Id = Definitions::ItemCategoryEnum::none;
    std::string Value;
    std::int32_t Amount = 0;
    bool IsDoubleable = false;
    std::int32_t Weight = 0;

    Item() = default;
    Item(Definitions::ItemCategoryEnum category, std::string value, std::int32_t amount = 1, bool isDoubleable = false,
         std::int32_t weight = 0)
        : Id(category), Value(std::move(value)), Amount(amount), IsDoubleable(isDoubleable), Weight(weight),
          _hasValue(true) {}
    // A material item of the id's text.
    explicit Item(const Identifiers::MaterialId& materialId, std::int32_t amount = 1, bool isDoubleable = false,
                  std::int32_t weight = 0);
    // Category and value of item (an absent value stays absent).
    Item(const Item& item, std::int32_t amount, bool isDoubleable, std::int32_t weight = 0)
        : Item(item.Id, item.Value, amount, isDoubleable, weight) {
        _hasValue = item._hasValue;
    }
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
    // A material item, not doubleable, weight 0.
    Item(const Material& material); // NOLINT(google-explicit-constructor): a material passes as an item

    // Not doubleable, weight 0.
    Item WithAmount(std::int32_t amount) const { return Item(*this, amount, false); }
    // Weight 0.
    Item CreateCopy() const { return Item(*this, Amount, IsDoubleable); }
    // False for an absent Value (written without the key); a non-empty Value always counts as set.
    bool HasValue() const noexcept { return _hasValue || !Value.empty(); }

    // The material of a material item; the empty material for any other category.
    Material ToMaterial() const;
    explicit operator Material() const { return ToMaterial(); }

    // Equal category, value and doubleable flag, else InvalidOperationException; weight 0.
    friend Item operator+(const Item& a, const Item& b);
    friend Item operator*(const Item& a, std::int32_t multiplier);

    // Category, value, amount and doubleable flag; the weight is ignored.
    friend bool operator==(const Item& a, const Item& b) noexcept {
        return a.Id == b.Id && a.Value == b.Value && a.Amount == b.Amount && a.IsDoubleable == b.IsDoubleable;
    }
    bool Equals(const Item& other) const noexcept { return *this == other; }
    std::int32_t GetHashCode() const noexcept;

    // "{0}x {1}/{2} d:{3}".
    std::string ToString() const;
    // "1" for trains, a duration for boosts, else the amount with thousands grouped.
    std::string GetItemAmountText() const;

private:
    friend void from_json(const Quarrowe::Common::Backend::Json& j, Item& item);

    bool _hasValue = false;
};

// {"Id": category number, "Value", "Amount", "IsDoubleable", "Weight"}, without "Value" when it is
// absent; Id also reads from the member's name (any letter case) and IsDoubleable from the text of
// a number ("1", "0").
void to_json(Quarrowe::Common::Backend::Json& j, const Item& item);
void from_json(const Quarrowe::Common::Backend::Json& j, Item& item);

} // namespace Game::Model::ValueObjects

template <>
struct std::hash<Game::Model::ValueObjects::Item> {
    std::size_t operator()(const Game::Model::ValueObjects::Item& item) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(item.GetHashCode()));
    }
};
