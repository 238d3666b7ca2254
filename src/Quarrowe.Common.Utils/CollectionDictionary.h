#pragma once
// A map from a key to a collection of values. The collections are shared objects: the one that
// Get, operator[] and TryGetValue hand out is the live one, and the copying constructors share
// them with their source. Collections are made by CreateCollection, which a derived map overrides.
//
// TCollection is a std::vector-like list (push_back) or a set (insert); removing a value removes
// its first occurrence. Enumeration order is that of std::unordered_map: no caller depends on it.
// Main thread only; nothing here locks.
#include <algorithm>
#include <memory>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "Quarrowe.Common.Utils/EqualityComparer.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

template <class TKey, class TCollection, class TValue>
class CollectionDictionary {
public:
    using KeyComparer = EqualityComparer<TKey>;
    using CollectionPtr = std::shared_ptr<TCollection>;
    using Map = std::unordered_map<TKey, CollectionPtr, typename KeyComparer::Hasher, typename KeyComparer::KeyEqual>;

    CollectionDictionary() : CollectionDictionary(0, KeyComparer()) {}
    explicit CollectionDictionary(int capacity) : CollectionDictionary(capacity, KeyComparer()) {}
    explicit CollectionDictionary(KeyComparer comparer) : CollectionDictionary(0, std::move(comparer)) {}
    CollectionDictionary(int capacity, KeyComparer comparer)
        : _data(CheckedCapacity(capacity), typename KeyComparer::Hasher{comparer},
                typename KeyComparer::KeyEqual{comparer}) {}
    // Copies the source's entries (the collections are shared with it); the key equality is the
    // one given here, not the source's.
    explicit CollectionDictionary(const CollectionDictionary& source) : CollectionDictionary(source, KeyComparer()) {}
    CollectionDictionary(const CollectionDictionary& source, KeyComparer comparer)
        : CollectionDictionary(source.Count(), std::move(comparer)) {
        for (const auto& [key, collection] : source._data) {
            if (!_data.emplace(key, collection).second) throw DuplicateKey();
        }
    }
    CollectionDictionary& operator=(const CollectionDictionary&) = delete;
    virtual ~CollectionDictionary() = default;

    // Live views of the keys and of the collections.
    auto Keys() const { return std::views::keys(_data); }
    auto Values() const {
        return std::views::transform(_data, [](const auto& entry) -> const CollectionPtr& { return entry.second; });
    }
    // Keys with empty collections count.
    int Count() const { return static_cast<int>(_data.size()); }

    // The key's collection; KeyNotFoundException for a missing key.
    TCollection& operator[](const TKey& key) const {
        const auto found = _data.find(key);
        if (found == _data.end()) throw System::KeyNotFoundException();
        return Deref(found->second);
    }
    // The indexer write: stores the collection for the key, replacing any earlier one.
    void Set(const TKey& key, CollectionPtr collection) { _data.insert_or_assign(key, std::move(collection)); }

    // Adds the value to the key's collection, which is made first when the key is missing.
    void Add(const TKey& key, const TValue& value) { InsertValue(GetOrCreateCollection(key), value); }
    void Add(const TKey& key, CollectionPtr collection) { Set(key, std::move(collection)); }

    // The key's collection; a missing key gets a new empty one, stored in the map.
    TCollection& Get(const TKey& key) { return GetOrCreateCollection(key); }

    bool Remove(const TKey& key) { return _data.erase(key) > 0; }
    // What the collection answers; a missing key first gets a new empty collection (so the key
    // exists afterwards) and the answer is false. An emptied collection stays in the map.
    bool Remove(const TKey& key, const TValue& value) { return EraseValue(GetOrCreateCollection(key), value); }

    void Clear() { _data.clear(); }
    bool ContainsKey(const TKey& key) const { return _data.find(key) != _data.end(); }
    // True with the collection (which may be a stored null), or false with null.
    bool TryGetValue(const TKey& key, CollectionPtr& value) const {
        const auto found = _data.find(key);
        if (found == _data.end()) {
            value = nullptr;
            return false;
        }
        value = found->second;
        return true;
    }

    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }

protected:
    virtual CollectionPtr CreateCollection() { return std::make_shared<TCollection>(); }

private:
    static std::size_t CheckedCapacity(int capacity) {
        if (capacity < 0) {
            throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
        }
        return static_cast<std::size_t>(capacity);
    }
    static System::ArgumentException DuplicateKey() {
        return System::ArgumentException("An item with the same key has already been added.");
    }
    // A null collection stored through Set fails with NullReferenceException where it is used.
    static TCollection& Deref(const CollectionPtr& collection) {
        if (!collection) throw System::NullReferenceException();
        return *collection;
    }

    TCollection& GetOrCreateCollection(const TKey& key) {
        const auto found = _data.find(key);
        if (found != _data.end()) return Deref(found->second);
        CollectionPtr created = CreateCollection();
        TCollection& collection = Deref(created);
        _data.emplace(key, std::move(created));
        return collection;
    }

    static void InsertValue(TCollection& collection, const TValue& value) {
        if constexpr (requires { collection.push_back(value); }) {
            collection.push_back(value);
        } else {
            collection.insert(value);
        }
    }
    static bool EraseValue(TCollection& collection, const TValue& value) {
        if constexpr (requires { collection.erase(value); }) {
            return collection.erase(value) > 0;
        } else {
            const auto found = std::find(collection.begin(), collection.end(), value);
            if (found == collection.end()) return false;
            collection.erase(found);
            return true;
        }
    }

    Map _data;
};

} // namespace Quarrowe::Common::Utils
