#pragma once
#include <vector>

#include "Quarrowe.Common.Utils/CollectionDictionary.h"

namespace Quarrowe::Common::Utils {

// A multi-value map whose collections are lists (values in insertion order, repeats kept).
template <class TKey, class TValue>
class ListDictionary : public CollectionDictionary<TKey, std::vector<TValue>, TValue> {
public:
    ListDictionary() = default;
};

} // namespace Quarrowe::Common::Utils
