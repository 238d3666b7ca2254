/*
 * Live items fill slots 0 to _count - 1 of _data, none comparing less than its parent, so the
 * smallest sits at index 0; the slots after them hold T{}. Add appends and lets BubbleUp carry the
 * item towards the root. RemoveMin and Remove put the last item into the gap and restore the order
 * from there. Enumerator reads the same array by index, and Iterator wraps it for range-based for
 * loops.
 */
#pragma once
// An array-backed binary min-heap ordered by the comparison handed in; the equality serves
// Contains and Remove. The array's length is a power of two, doubles when full and never shrinks.
// Enumeration walks the array in heap order (not sorted), reading the count again at each step, so
// it tolerates changes made while it runs.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "System/Exception.h"

namespace Quarrowe::Common::UpdateScheduler {

// Comparison returns a negative number when its first argument has to come out first. It is
// separate from the equality, so items that compare as 0 can still be different items to Remove,
// and their order among themselves is not fixed. T needs a default value, which fills the free
// slots.
template <class T, class Comparison = std::function<int(const T&, const T&)>,
          class EqualityComparer = std::function<bool(const T&, const T&)>>
class BinaryHeap {
public:
    static constexpr int DefaultSize = 32;

    explicit BinaryHeap(Comparison comparison) : BinaryHeap(DefaultSize, std::move(comparison)) {}
    BinaryHeap(int capacity, Comparison comparison)
        : BinaryHeap(capacity, std::move(comparison), EqualityComparer(std::equal_to<T>{})) {}
    BinaryHeap(Comparison comparison, EqualityComparer equalityComparer)
        : BinaryHeap(DefaultSize, std::move(comparison), std::move(equalityComparer)) {}
    BinaryHeap(int capacity, Comparison comparison, EqualityComparer equalityComparer)
        : _comparison(std::move(comparison)), _equalityComparer(std::move(equalityComparer)) {
        // Starts at 1, so even a capacity of 0 or less leaves one slot, which Add on an empty heap
        // and the doubling in Expand rely on. A capacity of 20 gives 32.
        std::size_t length = 1;
        while (capacity > 0 && length < static_cast<std::size_t>(capacity)) length *= 2;
        _data.resize(length);
    }

    int Count() const noexcept { return _count; }
    bool IsReadOnly() const noexcept { return false; }
    int Capacity() const noexcept { return static_cast<int>(_data.size()); }

    void Add(T item) {
        if (_count == 0) {
            _data[0] = std::move(item);
            _count = 1;
            return;
        }
        if (static_cast<std::size_t>(_count) == _data.size()) Expand();
        _data[static_cast<std::size_t>(_count)] = std::move(item);
        ++_count;
        BubbleUp(_count - 1);
    }

    // An empty heap gives T{} here, while RemoveMin throws.
    T GetMin() const { return _count > 0 ? _data[0] : T{}; }

    T RemoveMin() {
        if (_count == 0) throw System::IndexOutOfRangeException();
        T min = std::move(_data[0]);
        // With a single item the swap does nothing, the slot is reset and HeapifyMin finds no
        // children.
        Swap(0, _count - 1);
        --_count;
        // Resetting the slot lets go of whatever the item held; otherwise it would stay until the
        // slot is reused.
        _data[static_cast<std::size_t>(_count)] = T{};
        HeapifyMin(0);
        return min;
    }

    bool Contains(const T& item) const {
        int index;
        return Contains(item, index);
    }

    // index: the first equal element's index in array order, or -1.
    bool Contains(const T& item, int& index) const {
        for (int i = 0; i < _count; ++i) {
            if (_equalityComparer(_data[static_cast<std::size_t>(i)], item)) {
                index = i;
                return true;
            }
        }
        index = -1;
        return false;
    }

    bool Remove(const T& item) {
        int index;
        if (!Contains(item, index)) return false;
        Swap(index, _count - 1);
        --_count;
        _data[static_cast<std::size_t>(_count)] = T{};
        // When the removed item was itself the last one, no gap is left to repair.
        if (index < _count) {
            // The moved item may come from another branch and be smaller than its new parent.
            // Removing 11 from [1, 10, 2, 11, 12, 3, 4] puts 4 below 10, so it has to rise, giving
            // [1, 4, 2, 10, 12, 3].
            if (index > 0 && _comparison(At(index), At(Parent(index))) < 0) {
                BubbleUp(index);
            } else {
                HeapifyMin(index);
            }
        }
        return true;
    }

    void Clear() {
        for (int i = 0; i < _count; ++i) _data[static_cast<std::size_t>(i)] = T{};
        _count = 0;
    }

    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        // The target must already be large enough, as nothing is resized; the check precedes the
        // first write, so a failure leaves it unchanged.
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(_count) > array.size()) {
            throw System::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'arrayIndex')");
        }
        for (int i = 0; i < _count; ++i)
            array[static_cast<std::size_t>(arrayIndex + i)] = _data[static_cast<std::size_t>(i)];
    }

    // The runtime's enumerator shape: MoveNext, then Current.
    class Enumerator {
    public:
        // Holds a pointer to the heap, which has to outlive the enumerator.
        explicit Enumerator(const BinaryHeap& heap) : _heap(&heap) {}
        bool MoveNext() {
            if (_index + 1 >= _heap->_count) {
                // Moves the index past the last item, so that Current throws instead of giving
                // that item again.
                _index = _heap->_count;
                return false;
            }
            ++_index;
            return true;
        }
        const T& Current() const {
            if (_index < 0 || _index >= _heap->_count)
                throw System::InvalidOperationException("Enumeration has either not started or has already finished.");
            return _heap->_data[static_cast<std::size_t>(_index)];
        }
        [[noreturn]] void Reset() { throw System::NotSupportedException(); }
        void Dispose() noexcept {}

    private:
        const BinaryHeap* _heap;
        int _index = -1;
    };

    Enumerator GetEnumerator() const { return Enumerator(*this); }

    class Iterator {
    public:
        const T& operator*() const { return _enumerator.Current(); }
        Iterator& operator++() {
            _done = !_enumerator.MoveNext();
            return *this;
        }
        // Ignores the right-hand side: the test only asks whether the left iterator has run out,
        // so it suits comparison with end() and not of two positions.
        friend bool operator!=(const Iterator& a, const Iterator&) { return !a._done; }

    private:
        friend class BinaryHeap;
        Iterator(const BinaryHeap& heap, bool atEnd) : _enumerator(heap), _done(atEnd) {
            // Steps onto the first item at once, since a loop reads before it increments; an empty
            // heap is done from the start.
            if (!atEnd) _done = !_enumerator.MoveNext();
        }
        Enumerator _enumerator;
        bool _done;
    };

    Iterator begin() const { return Iterator(*this, false); }
    Iterator end() const { return Iterator(*this, true); }

private:
    // Slots 3 and 4 both give 1. The root has no parent, so callers test for an index above 0
    // first.
    static int Parent(int i) noexcept { return (i - 1) / 2; }
    static int Left(int i) noexcept { return 2 * i + 1; }
    static int Right(int i) noexcept { return 2 * i + 2; }

    const T& At(int i) const { return _data[static_cast<std::size_t>(i)]; }

    void Expand() {
        std::vector<T> larger(_data.size() * 2);
        // The items move to a new array, so references obtained from Current no longer hold after
        // an Add that expands.
        for (std::size_t i = 0; i < _data.size(); ++i) larger[i] = std::move(_data[i]);
        _data = std::move(larger);
    }

    void Swap(int a, int b) {
        if (a == b) return;
        using std::swap;
        swap(_data[static_cast<std::size_t>(a)], _data[static_cast<std::size_t>(b)]);
    }

    void BubbleUp(int i) {
        while (i > 0) {
            const int p = Parent(i);
            // Stops at an equal parent too, which saves swaps that would not improve the order.
            if (_comparison(At(i), At(p)) >= 0) return;
            Swap(i, p);
            i = p;
        }
    }

    void HeapifyMin(int i) {
        for (;;) {
            int s = i;
            if (Left(i) < _count && _comparison(At(Left(i)), At(i)) < 0) s = Left(i);
            // Compared with the smaller of the item and its left child, so the smallest of the
            // three rises. For 9 above 5 and 3, s goes to 5 and then to 3; lifting 5 would leave
            // it above 3.
            if (Right(i) < _count && _comparison(At(Right(i)), At(s)) < 0) s = Right(i);
            if (s == i) return;
            Swap(s, i);
            i = s;
        }
    }

    std::vector<T> _data;
    int _count = 0;
    Comparison _comparison;
    EqualityComparer _equalityComparer;
};

} // namespace Quarrowe::Common::UpdateScheduler
