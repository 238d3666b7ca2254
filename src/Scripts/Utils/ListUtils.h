#pragma once
// List rotations and neighbour pairs. A rotation by at least the list's count hands back the very
// same list: the shared_ptr forms keep that identity, the value forms return an equal copy.
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/EnumerableExtensions.h"
#include "System/Exception.h"

namespace Utils {

// The lazy sequence of neighbour pairs of a source: nothing is read until it is walked, each walk
// (each begin()) is one fresh pass over the source, and nothing is buffered but the previous
// element. The source must outlive the sequence and allow a new pass per walk; a null source
// throws NullReferenceException when a walk starts.
template <class Source>
class PairwiseSequence {
    using Range =
        std::remove_reference_t<decltype(Quarrowe::Common::Utils::Detail::Require(std::declval<const Source&>()))>;
    using BaseIterator = std::ranges::iterator_t<Range>;
    using BaseSentinel = std::ranges::sentinel_t<Range>;

public:
    using Element = std::ranges::range_value_t<Range>;
    using Pair = std::pair<const Element, const Element>;

    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(BaseIterator current, BaseSentinel end) : _current(std::move(current)), _end(std::move(end)) {
            if (_current == _end) return;
            Element previous(*_current);
            ++_current;
            if (_current != _end) _pair.emplace(std::move(previous), Element(*_current));
        }

        const Pair& operator*() const { return *_pair; }
        const Pair* operator->() const { return &*_pair; }
        Iterator& operator++() {
            Element previous = _pair->second;
            ++_current;
            if (_current == _end) {
                _pair.reset();
            } else {
                _pair.emplace(std::move(previous), Element(*_current));
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it._pair.has_value(); }

    private:
        BaseIterator _current{};
        BaseSentinel _end{};
        std::optional<Pair> _pair;
    };

    explicit PairwiseSequence(Source source) : _source(std::move(source)) {}

    Iterator begin() const {
        Range& range = Quarrowe::Common::Utils::Detail::Require(_source);
        return Iterator(std::ranges::begin(range), std::ranges::end(range));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
};

class ListUtils {
public:
    ListUtils() = delete;

    // A new list of the elements from shiftBy to the end, then those before it; the same list when
    // shiftBy >= count. A negative shiftBy throws ArgumentOutOfRangeException, a null list
    // NullReferenceException.
    template <class T>
    static std::shared_ptr<std::vector<T>> ShiftLeft(const std::shared_ptr<std::vector<T>>& list, int shiftBy) {
        const std::vector<T>& items = Quarrowe::Common::Utils::Detail::Require(list);
        if (Unchanged(items, shiftBy)) return list;
        return std::make_shared<std::vector<T>>(RotatedLeft(items, shiftBy));
    }
    template <class T>
    static std::vector<T> ShiftLeft(const std::vector<T>& list, int shiftBy) {
        if (Unchanged(list, shiftBy)) return list;
        return RotatedLeft(list, shiftBy);
    }

    // A new list of the last shiftBy elements, then the others; otherwise as ShiftLeft.
    template <class T>
    static std::shared_ptr<std::vector<T>> ShiftRight(const std::shared_ptr<std::vector<T>>& list, int shiftBy) {
        const std::vector<T>& items = Quarrowe::Common::Utils::Detail::Require(list);
        if (Unchanged(items, shiftBy)) return list;
        return std::make_shared<std::vector<T>>(RotatedLeft(items, static_cast<int>(items.size()) - shiftBy));
    }
    template <class T>
    static std::vector<T> ShiftRight(const std::vector<T>& list, int shiftBy) {
        if (Unchanged(list, shiftBy)) return list;
        return RotatedLeft(list, static_cast<int>(list.size()) - shiftBy);
    }

    // (x0, x1), (x1, x2), ... of the source, lazily (see PairwiseSequence). An lvalue source is
    // referred to, a handle (pointer, shared_ptr) is kept, an rvalue container is moved in.
    template <class Source>
    static auto Pairwise(Source&& enumerable) {
        if constexpr (std::is_lvalue_reference_v<Source> &&
                      !Quarrowe::Common::Utils::Detail::NullableSource<std::remove_cvref_t<Source>>) {
            return PairwiseSequence<std::remove_reference_t<Source>*>(&enumerable);
        } else {
            return PairwiseSequence<std::remove_cvref_t<Source>>(std::forward<Source>(enumerable));
        }
    }

private:
    template <class T>
    static bool Unchanged(const std::vector<T>& items, int shiftBy) {
        if (shiftBy >= 0 && static_cast<std::size_t>(shiftBy) >= items.size()) return true;
        if (shiftBy < 0) {
            throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'shiftBy')");
        }
        return false;
    }
    template <class T>
    static std::vector<T> RotatedLeft(const std::vector<T>& items, int first) {
        std::vector<T> rotated;
        rotated.reserve(items.size());
        rotated.insert(rotated.end(), items.begin() + first, items.end());
        rotated.insert(rotated.end(), items.begin(), items.begin() + first);
        return rotated;
    }
};

} // namespace Utils
