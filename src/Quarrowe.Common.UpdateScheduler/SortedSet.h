#pragma once
// A list that keeps insertion order and is sorted only when asked: Add appends, Sort orders the
// whole list ascending by the comparison (not stable), GetMin/RemoveMin work on the first
// element. Remove matches with the equality handed in; Contains with the element's own ==.
//
// Removals keep the relative order of what remains. Internally the live elements start at an
// offset (RemoveMin is constant time) and the set remembers how long a prefix is still sorted, so
// a Sort after a few appends sorts only those and merges them in.
//
// Enumeration walks the list in order; changing the set while enumerating throws
// InvalidOperationException at the next step, as the runtime's list does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "System/Exception.h"

namespace Quarrowe::Common::UpdateScheduler {

template <class T, class Comparison = std::function<int(const T&, const T&)>,
          class EqualityComparer = std::function<bool(const T&, const T&)>>
class SortedSet {
public:
    static constexpr int DefaultSize = 64;

    // With the element type's own equality.
    SortedSet(int capacity, Comparison comparison)
        : SortedSet(capacity, std::move(comparison), EqualityComparer(std::equal_to<T>{})) {}
    SortedSet(Comparison comparison, EqualityComparer equalityComparer)
        : SortedSet(DefaultSize, std::move(comparison), std::move(equalityComparer)) {}
    SortedSet(int capacity, Comparison comparison, EqualityComparer equalityComparer)
        : _comparison(std::move(comparison)), _equalityComparer(std::move(equalityComparer)) {
        if (capacity < 0)
            throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
        _data.reserve(static_cast<std::size_t>(capacity));
    }

    int Count() const noexcept { return static_cast<int>(_data.size() - _head); }
    bool IsReadOnly() const noexcept { return false; }
    int Capacity() const noexcept { return static_cast<int>(_data.capacity()); }

    void Add(T item) {
        _data.push_back(std::move(item));
        ++_version;
    }

    void Sort() {
        ++_version;
        const std::size_t size = _data.size();
        if (_sortedEnd >= size) return;
        const auto less = [this](const T& a, const T& b) { return _comparison(a, b) < 0; };
        std::sort(_data.begin() + static_cast<std::ptrdiff_t>(_sortedEnd), _data.end(), less);
        if (_sortedEnd > _head && less(_data[_sortedEnd], _data[_sortedEnd - 1])) MergeTail(less);
        _sortedEnd = size;
    }

    // The first element, or T{} when empty; the smallest only if nothing was added since Sort.
    T GetMin() const { return Count() > 0 ? _data[_head] : T{}; }

    // The first element by reference; the set must not be empty.
    const T& Front() const {
        if (Count() == 0) throw System::InvalidOperationException("The collection is empty.");
        return _data[_head];
    }

    void RemoveMin() {
        if (Count() == 0) return;
        _data[_head] = T{};
        ++_head;
        if (_sortedEnd < _head) _sortedEnd = _head;
        ++_version;
        Compact();
    }

    // Moves the first element out and removes it; the set must not be empty.
    T TakeMin() {
        if (Count() == 0) throw System::InvalidOperationException("The collection is empty.");
        T item = std::move(_data[_head]);
        RemoveMin();
        return item;
    }

    bool Remove(const T& item) {
        for (std::size_t i = _head; i < _data.size(); ++i) {
            if (!_equalityComparer(_data[i], item)) continue;
            if (i == _head) {
                RemoveMin();
            } else {
                _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(i));
                if (i < _sortedEnd) --_sortedEnd;
                ++_version;
            }
            return true;
        }
        return false;
    }

    bool Contains(const T& item) const {
        return std::find(_data.begin() + static_cast<std::ptrdiff_t>(_head), _data.end(), item) != _data.end();
    }

    void Clear() {
        _data.clear();
        _head = 0;
        _sortedEnd = 0;
        ++_version;
    }

    // Also gives the memory back.
    void Release() {
        Clear();
        _data.shrink_to_fit();
        _scratch.clear();
        _scratch.shrink_to_fit();
    }

    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        if (arrayIndex < 0) {
            throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'arrayIndex')");
        }
        if (static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(Count())) {
            throw System::ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the array's lower "
                "bounds. (Parameter 'destinationArray')");
        }
        std::copy(_data.begin() + static_cast<std::ptrdiff_t>(_head), _data.end(), array.begin() + arrayIndex);
    }

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;

        Iterator() = default;
        const T& operator*() const {
            Check();
            if (_index >= _set->_data.size()) throw System::InvalidOperationException("Enumeration already finished.");
            return _set->_data[_index];
        }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            a.Check();
            return a._set == b._set && a._index == b._index;
        }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return !(a == b); }

    private:
        friend class SortedSet;
        Iterator(const SortedSet* set, std::size_t index) : _set(set), _index(index), _version(set->_version) {}
        void Check() const {
            if (_set != nullptr && _set->_version != _version) {
                throw System::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
            }
        }
        const SortedSet* _set = nullptr;
        std::size_t _index = 0;
        std::uint64_t _version = 0;
    };

    Iterator begin() const { return Iterator(this, _head); }
    Iterator end() const { return Iterator(this, _data.size()); }

private:
    // [_sortedEnd, end) is sorted and its first element is below the prefix's last: merge from the
    // back, moving only the prefix elements that the tail displaces.
    template <class Less>
    void MergeTail(const Less& less) {
        _scratch.clear();
        _scratch.insert(_scratch.end(),
                        std::make_move_iterator(_data.begin() + static_cast<std::ptrdiff_t>(_sortedEnd)),
                        std::make_move_iterator(_data.end()));
        std::ptrdiff_t i = static_cast<std::ptrdiff_t>(_sortedEnd) - 1;
        std::ptrdiff_t j = static_cast<std::ptrdiff_t>(_scratch.size()) - 1;
        std::ptrdiff_t k = static_cast<std::ptrdiff_t>(_data.size()) - 1;
        const auto head = static_cast<std::ptrdiff_t>(_head);
        while (j >= 0) {
            if (i >= head && less(_scratch[static_cast<std::size_t>(j)], _data[static_cast<std::size_t>(i)])) {
                _data[static_cast<std::size_t>(k)] = std::move(_data[static_cast<std::size_t>(i)]);
                --i;
            } else {
                _data[static_cast<std::size_t>(k)] = std::move(_scratch[static_cast<std::size_t>(j)]);
                --j;
            }
            --k;
        }
        _scratch.clear();
    }

    // Drops the removed front slots once they are half the list, so each removal pays O(1).
    void Compact() {
        if (_head == _data.size()) {
            _data.clear();
            _head = 0;
            _sortedEnd = 0;
            return;
        }
        if (_head < 16 || _head * 2 < _data.size()) return;
        _data.erase(_data.begin(), _data.begin() + static_cast<std::ptrdiff_t>(_head));
        _sortedEnd -= _head;
        _head = 0;
    }

    std::vector<T> _data;
    std::size_t _head = 0;
    std::size_t _sortedEnd = 0;
    std::uint64_t _version = 0;
    std::vector<T> _scratch;
    Comparison _comparison;
    EqualityComparer _equalityComparer;
};

} // namespace Quarrowe::Common::UpdateScheduler
