#pragma once
#include <functional>
#include <utility>

#include "Quarrowe.Common.Utils/EnumerableExtensions.h"

namespace Quarrowe::Common::Utils {

class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    // Position of the first element the predicate accepts, in the sequence's own order; -1 when
    // none does. Elements after the match are not read. A null sequence throws
    // NullReferenceException; a null predicate throws it once an element has to be tested.
    template <class S, class P>
    static int IndexOf(S&& collection, const P& predicate) {
        auto&& items = Detail::Require(std::forward<S>(collection));
        int position = 0;
        for (auto&& item : items) {
            Detail::RequireCallable(predicate);
            if (std::invoke(predicate, item)) return position;
            ++position;
        }
        return -1;
    }
};

} // namespace Quarrowe::Common::Utils
