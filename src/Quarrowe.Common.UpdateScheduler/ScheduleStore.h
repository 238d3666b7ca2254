#pragma once
// The scheduler's store of entries, one per callback.
//
// Add appends an entry to a pending list; Sort moves every pending entry into the ordered part,
// which is ordered by due time, equal due times in the order they were added. Front and TakeMin
// work on the first entry of the ordered part, or on the first pending entry once the ordered
// part is empty. Remove finds an entry by its callback without a search, and removals keep the
// order of what remains. CopyTo gives the ordered part in order, then the pending entries in the
// order they were added.
//
// Once its arrays have grown to the store's size, nothing here allocates: removed entries leave
// their slots to later additions, stale heap items are dropped as they surface or, when they
// outnumber the live ones, in one rebuild, and removing the entry added last takes back its
// pending item.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.UpdateScheduler/ScheduledEntry.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UpdateScheduler {

class ScheduleStore {
public:
    explicit ScheduleStore(int capacity) {
        if (capacity < 0)
            throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
        const auto size = static_cast<std::size_t>(capacity);
        _nodes.reserve(size);
        _heap.reserve(size);
        _pending.reserve(size);
        GrowIndex(size * 2);
    }

    int Count() const noexcept { return _count; }

    // An entry whose callback is already stored replaces it.
    void Add(ScheduledEntry entry) {
        Remove(entry.Callback);
        std::uint32_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(_nodes.size());
            _nodes.emplace_back();
        }
        Node& node = _nodes[slot];
        node.entry = std::move(entry);
        node.seq = ++_lastSeq;
        node.live = true;
        node.inHeap = false;
        IndexInsert(slot);
        _pending.push_back(Item{node.entry.NextCall, node.seq, slot});
        ++_count;
    }

    void Sort() {
        for (std::size_t i = _pendingHead; i < _pending.size(); ++i) {
            if (!IsLive(_pending[i])) continue;
            _nodes[_pending[i].node].inHeap = true;
            _heap.push_back(_pending[i]);
            std::push_heap(_heap.begin(), _heap.end(), Later{});
        }
        _pending.clear();
        _pendingHead = 0;
        if (_staleInHeap > 64 && _staleInHeap > _heap.size() / 2) Rebuild();
    }

    // The set must not be empty.
    const ScheduledEntry& Front() {
        if (_count == 0) throw System::InvalidOperationException("The collection is empty.");
        return _nodes[FrontItem().node].entry;
    }

    // Moves the first entry out and removes it; the set must not be empty.
    ScheduledEntry TakeMin() {
        if (_count == 0) throw System::InvalidOperationException("The collection is empty.");
        const Item item = FrontItem();
        if (!_heap.empty()) {
            std::pop_heap(_heap.begin(), _heap.end(), Later{});
            _heap.pop_back();
        } else {
            ++_pendingHead;
        }
        IndexErase(IndexFind(_nodes[item.node].entry.Callback));
        ScheduledEntry entry = std::move(_nodes[item.node].entry);
        Release(item.node);
        return entry;
    }

    // Removes the entry of this callback; false when there is none.
    bool Remove(const ScheduledUpdate& callback) {
        const std::size_t position = IndexFind(callback);
        if (position == NotFound) return false;
        const std::uint32_t slot = _index[position];
        IndexErase(position);
        // Its item stays where it is until it surfaces or the heap is rebuilt; a pending one is
        // skipped by the next Sort, unless it is the last added, which goes at once (an entry
        // scheduled and unscheduled between two ticks leaves nothing behind).
        const Node& node = _nodes[slot];
        if (node.inHeap) {
            ++_staleInHeap;
        } else if (_pending.size() > _pendingHead && _pending.back().node == slot && _pending.back().seq == node.seq) {
            _pending.pop_back();
        }
        Release(slot);
        return true;
    }

    void Clear() {
        _nodes.clear();
        _free.clear();
        _heap.clear();
        _pending.clear();
        _pendingHead = 0;
        std::fill(_index.begin(), _index.end(), Empty);
        _indexed = 0;
        _count = 0;
        _staleInHeap = 0;
    }

    // Also gives the memory back.
    void ReleaseMemory() {
        Clear();
        _nodes.shrink_to_fit();
        _free.shrink_to_fit();
        _heap.shrink_to_fit();
        _pending.shrink_to_fit();
        _index.assign(MinimumIndexSize, Empty);
        _index.shrink_to_fit();
        _indexed = 0;
    }

    void CopyTo(std::vector<ScheduledEntry>& array, int arrayIndex) const {
        if (arrayIndex < 0) {
            throw System::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'arrayIndex')");
        }
        if (static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(_count)) {
            throw System::ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the array's lower "
                "bounds. (Parameter 'destinationArray')");
        }
        std::vector<Item> ordered;
        for (const Item& item : _heap)
            if (IsLive(item)) ordered.push_back(item);
        std::sort(ordered.begin(), ordered.end(), [](const Item& a, const Item& b) { return Later{}(b, a); });
        auto out = array.begin() + arrayIndex;
        for (const Item& item : ordered) *out++ = _nodes[item.node].entry;
        for (std::size_t i = _pendingHead; i < _pending.size(); ++i)
            if (IsLive(_pending[i])) *out++ = _nodes[_pending[i].node].entry;
    }

private:
    struct Node {
        ScheduledEntry entry;
        // The order of addition; 0 for a free slot.
        std::uint64_t seq = 0;
        bool live = false;
        // Moved into the heap by a Sort; otherwise still pending.
        bool inHeap = false;
    };
    struct Item {
        double nextCall;
        std::uint64_t seq;
        std::uint32_t node;
    };
    // The heap's order: the earliest due time on top, then the earliest addition.
    struct Later {
        bool operator()(const Item& a, const Item& b) const noexcept {
            if (a.nextCall != b.nextCall) return a.nextCall > b.nextCall;
            return a.seq > b.seq;
        }
    };

    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
    static constexpr std::size_t MinimumIndexSize = 16;

    bool IsLive(const Item& item) const noexcept {
        const Node& node = _nodes[item.node];
        return node.live && node.seq == item.seq;
    }

    // The first live item: the heap's top once stale tops are dropped, else the first live
    // pending one.
    Item FrontItem() {
        while (!_heap.empty() && !IsLive(_heap.front())) {
            std::pop_heap(_heap.begin(), _heap.end(), Later{});
            _heap.pop_back();
            --_staleInHeap;
        }
        if (!_heap.empty()) return _heap.front();
        while (_pendingHead < _pending.size() && !IsLive(_pending[_pendingHead])) ++_pendingHead;
        // Every live entry is in the heap or pending, and the callers checked the count.
        if (_pendingHead == _pending.size()) throw System::InvalidOperationException("The collection is empty.");
        return _pending[_pendingHead];
    }

    void Release(std::uint32_t slot) {
        Node& node = _nodes[slot];
        node.entry = ScheduledEntry{};
        node.live = false;
        _free.push_back(slot);
        --_count;
    }

    void Rebuild() {
        _heap.erase(std::remove_if(_heap.begin(), _heap.end(), [this](const Item& item) { return !IsLive(item); }),
                    _heap.end());
        std::make_heap(_heap.begin(), _heap.end(), Later{});
        _staleInHeap = 0;
    }

    // The index: open addressing over node slots by the callback's hash, linear probing, kept at
    // most half full; erasure shifts the following run back, so there are no tombstones.
    std::size_t Home(const ScheduledUpdate& callback) const noexcept { return callback.Hash() & (_index.size() - 1); }

    std::size_t IndexFind(const ScheduledUpdate& callback) const noexcept {
        if (!callback) return NotFound;
        for (std::size_t i = Home(callback);; i = (i + 1) & (_index.size() - 1)) {
            if (_index[i] == Empty) return NotFound;
            if (_nodes[_index[i]].entry.Callback == callback) return i;
        }
    }

    void IndexInsert(std::uint32_t slot) {
        if ((_indexed + 1) * 2 > _index.size()) GrowIndex(_index.size() * 2);
        std::size_t i = Home(_nodes[slot].entry.Callback);
        while (_index[i] != Empty) i = (i + 1) & (_index.size() - 1);
        _index[i] = slot;
        ++_indexed;
    }

    void IndexErase(std::size_t position) {
        const std::size_t mask = _index.size() - 1;
        std::size_t hole = position;
        for (std::size_t i = (hole + 1) & mask; _index[i] != Empty; i = (i + 1) & mask) {
            const std::size_t home = Home(_nodes[_index[i]].entry.Callback);
            // The item at i may fill the hole when its home is not within (hole, i] cyclically.
            const bool homeBetween = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (homeBetween) continue;
            _index[hole] = _index[i];
            hole = i;
        }
        _index[hole] = Empty;
        --_indexed;
    }

    void GrowIndex(std::size_t wanted) {
        std::size_t size = MinimumIndexSize;
        while (size < wanted) size *= 2;
        if (size <= _index.size()) return;
        std::vector<std::uint32_t> old = std::move(_index);
        _index.assign(size, Empty);
        _indexed = 0;
        for (std::uint32_t slot : old) {
            if (slot == Empty) continue;
            std::size_t i = Home(_nodes[slot].entry.Callback);
            while (_index[i] != Empty) i = (i + 1) & (size - 1);
            _index[i] = slot;
            ++_indexed;
        }
    }

    std::vector<Node> _nodes;
    std::vector<std::uint32_t> _free;
    std::vector<Item> _heap;
    std::vector<Item> _pending;
    std::size_t _pendingHead = 0;
    std::vector<std::uint32_t> _index;
    std::size_t _indexed = 0;
    std::uint64_t _lastSeq = 0;
    std::size_t _staleInHeap = 0;
    int _count = 0;
};

} // namespace Quarrowe::Common::UpdateScheduler
