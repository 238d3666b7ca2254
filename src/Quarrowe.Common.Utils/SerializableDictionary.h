#pragma once
// A map that the engine can store inside a serialised asset: before storing, its entries are
// copied into two parallel lists (_keys, _values) in the map's order; after loading, the map is
// rebuilt from them. How the engine writes the two lists is its own format.
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "System/Exception.h"

namespace Quarrowe::Common::Attributes {

template <class TKey, class TValue>
class SerializableDictionary : public tsl::ordered_map<TKey, TValue> {
    using Map = tsl::ordered_map<TKey, TValue>;

public:
    SerializableDictionary() = default;

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    // A repeated key throws ArgumentException and fewer values than keys throw
    // ArgumentOutOfRangeException; the entries before the failing position stay. Extra values
    // are ignored. The two lists stay as loaded.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (i >= _values.size()) {
                throw System::ArgumentOutOfRangeException(
                    "Index was out of range. Must be non-negative and less than the size of the collection. "
                    "(Parameter 'index')");
            }
            if (!this->emplace(_keys[i], _values[i]).second) {
                throw System::ArgumentException("An item with the same key has already been added.");
            }
        }
    }

    // The two stored lists, for the engine's serialiser.
    std::vector<TKey>& SerializedKeys() noexcept { return _keys; }
    std::vector<TValue>& SerializedValues() noexcept { return _values; }
    const std::vector<TKey>& SerializedKeys() const noexcept { return _keys; }
    const std::vector<TValue>& SerializedValues() const noexcept { return _values; }

private:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;
};

} // namespace Quarrowe::Common::Attributes
