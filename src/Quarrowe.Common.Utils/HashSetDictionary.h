#pragma once
// A multi-value map whose collections are hash sets. Every set it creates uses _comparer; sets
// taken over from a source keep the equality they were made with.
#include <memory>
#include <utility>

#include "Quarrowe.Common.Utils/CollectionDictionary.h"
#include "Quarrowe.Common.Utils/EqualityComparer.h"

namespace Quarrowe::Common::Utils {

template <class TKey, class TValue>
class HashSetDictionary : public CollectionDictionary<TKey, HashSet<TValue>, TValue> {
    using Base = CollectionDictionary<TKey, HashSet<TValue>, TValue>;

public:
    using typename Base::KeyComparer;
    using ValueComparer = EqualityComparer<TValue>;

    // A missing capacity is 0 and a missing comparer the default equality: pass {} for one that
    // is left out, e.g. HashSetDictionary(0, {}, valueComparer).
    HashSetDictionary() : HashSetDictionary(0) {}
    explicit HashSetDictionary(int capacity, KeyComparer keyComparer = {}, ValueComparer valueComparer = {})
        : Base(capacity, std::move(keyComparer)), _comparer(std::move(valueComparer)) {}
    explicit HashSetDictionary(KeyComparer keyComparer) : HashSetDictionary(0, std::move(keyComparer)) {}
    explicit HashSetDictionary(const HashSetDictionary& source, KeyComparer keyComparer = {},
                               ValueComparer valueComparer = {})
        : Base(source, std::move(keyComparer)), _comparer(std::move(valueComparer)) {}

    const ValueComparer& Comparer() const noexcept { return _comparer; }

protected:
    std::shared_ptr<HashSet<TValue>> CreateCollection() override {
        return std::make_shared<HashSet<TValue>>(MakeHashSet(_comparer));
    }

private:
    ValueComparer _comparer;
};

} // namespace Quarrowe::Common::Utils
