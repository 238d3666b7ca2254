#pragma once
// A first-in first-out queue over one ring of slots that only grows (doubling when full, never
// shrinking): once it has held a given number of items, queueing that many again allocates nothing.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "System/Exception.h"

namespace System {

template <class T>
class RingQueue {
public:
    bool empty() const noexcept { return _count == 0; }
    std::size_t size() const noexcept { return _count; }
    std::size_t capacity() const noexcept { return _slots.size(); }

    void push_back(T value) {
        if (_count == _slots.size()) Grow();
        _slots[(_head + _count) % _slots.size()].emplace(std::move(value));
        ++_count;
    }

    // The oldest item; an empty queue has none.
    T& front() {
        if (_count == 0) throw InvalidOperationException("Queue empty.");
        return *_slots[_head];
    }
    const T& front() const {
        if (_count == 0) throw InvalidOperationException("Queue empty.");
        return *_slots[_head];
    }

    // Drops the oldest item; on an empty queue, nothing.
    void pop_front() noexcept {
        if (_count == 0) return;
        _slots[_head].reset();
        _head = (_head + 1) % _slots.size();
        --_count;
    }

    // Drops every item and keeps the ring.
    void clear() noexcept {
        while (_count != 0) pop_front();
        _head = 0;
    }

private:
    void Grow() {
        std::vector<std::optional<T>> slots(_slots.empty() ? 8 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) slots[i] = std::move(_slots[(_head + i) % _slots.size()]);
        _slots = std::move(slots);
        _head = 0;
    }

    std::vector<std::optional<T>> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

} // namespace System
