#pragma once
// A set that enumerates its members in numbered slots: a new member takes the most recently
// vacated slot if there is one, else the slot after the highest used; once the set is empty,
// numbering starts again from slot 0. The search's tie rule depends on exactly this order.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Utils::Graph {

template <class T>
class SlotSet {
public:
    explicit SlotSet(std::size_t capacity = 0) {
        _slots.reserve(capacity);
        _index.reserve(capacity);
    }

    // False when already a member (its slot is kept).
    bool Add(const T& value) {
        auto [it, inserted] = _index.try_emplace(value, 0);
        if (!inserted) return false;
        int slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
            _slots[static_cast<std::size_t>(slot)] = Slot{value, true};
        } else {
            slot = static_cast<int>(_slots.size());
            _slots.push_back(Slot{value, true});
        }
        it->second = slot;
        ++_count;
        return true;
    }

    bool Remove(const T& value) {
        auto it = _index.find(value);
        if (it == _index.end()) return false;
        RemoveSlot(it->second);
        return true;
    }

    bool Contains(const T& value) const { return _index.contains(value); }
    std::size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
        _count = 0;
    }

    // The slot of a member, or -1.
    int SlotOf(const T& value) const {
        auto it = _index.find(value);
        return it == _index.end() ? -1 : it->second;
    }

    // Calls f(value, slot) for every member in slot order.
    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].used) f(_slots[i].value, static_cast<int>(i));
        }
    }

    // Slots ever handed out since the last reset (members and vacated slots).
    std::size_t SlotCount() const { return _slots.size(); }
    bool SlotUsed(std::size_t slot) const { return _slots[slot].used; }
    const T& SlotValue(std::size_t slot) const { return _slots[slot].value; }

    void RemoveSlot(int slot) {
        Slot& s = _slots[static_cast<std::size_t>(slot)];
        _index.erase(s.value);
        s.used = false;
        _free.push_back(slot);
        if (--_count == 0) {
            _slots.clear();
            _free.clear();
        }
    }

private:
    struct Slot {
        T value;
        bool used;
    };
    std::vector<Slot> _slots;
    std::vector<int> _free;
    std::unordered_map<T, int> _index;
    std::size_t _count = 0;
};

} // namespace Utils::Graph
