#pragma once
// The new setup of an automation line's slots while its popup is open: the train in each slot
// (an empty reference: none), the saved setup it started from, and the trains still free to put in.
// Only a confirmation writes it to the model.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace Game::Presentation::UI::Popups {

template <class TSlotId, class TTrainId>
class AutomationSlotSetup {
public:
    // Slots in the order they were first put in.
    using SlotMap = std::vector<std::pair<TSlotId, TTrainId>>;

    // No slot, and these trains free.
    void Reset(std::vector<TTrainId> available) {
        ClearSlots();
        _available = std::move(available);
    }
    void ClearSlots() {
        _slots.clear();
        _saved.clear();
    }
    // A slot as the model has it.
    void AddSaved(const TSlotId& slot, const TTrainId& train) {
        _slots.emplace_back(slot, train);
        _saved.emplace_back(slot, train);
    }

    TTrainId TrainOn(const TSlotId& slotId) const {
        for (const auto& [slot, train] : _slots) {
            if (slot == slotId) return train;
        }
        return TTrainId();
    }

    // The train its slot already holds comes out (and is free again); another one replaces what the
    // slot held, which is freed. True when a train went in.
    bool Put(const TSlotId& slotId, const TTrainId& train) {
        auto entry = std::find_if(_slots.begin(), _slots.end(), [&](const auto& pair) { return pair.first == slotId; });
        if (entry == _slots.end()) {
            _slots.emplace_back(slotId, TTrainId());
            entry = std::prev(_slots.end());
        }
        const TTrainId current = entry->second;
        if (current == train) {
            if (current.HasValue() && std::find(_available.begin(), _available.end(), current) == _available.end())
                _available.push_back(current);
            entry->second = TTrainId();
            return false;
        }
        if (current.HasValue()) _available.push_back(current);
        if (train.HasValue()) _available.erase(std::remove(_available.begin(), _available.end(), train), _available.end());
        entry->second = train;
        return true;
    }

    // A slot saved with another train than it holds now.
    bool HasUnsavedChanges() const {
        for (const auto& [slot, saved] : _saved) {
            if (TrainOn(slot) != saved) return true;
        }
        return false;
    }

    // The sum of valueOf over the trains in the slots.
    template <class TValueOf>
    std::int32_t Sum(TValueOf valueOf) const {
        std::int32_t sum = 0;
        for (const auto& [slot, train] : _slots) {
            if (train.HasValue()) sum += valueOf(train);
        }
        return sum;
    }

    // The free trains, highest valueOf first (ties keep their order).
    template <class TValueOf>
    void SortAvailable(TValueOf valueOf) {
        std::stable_sort(_available.begin(), _available.end(),
                         [&](const TTrainId& a, const TTrainId& b) { return valueOf(a) > valueOf(b); });
    }

    const SlotMap& Slots() const noexcept { return _slots; }
    const std::vector<TTrainId>& Available() const noexcept { return _available; }

private:
    SlotMap _slots;
    SlotMap _saved;
    std::vector<TTrainId> _available;
};

} // namespace Game::Presentation::UI::Popups
