/*
 * Keeps pairs of a screen and a region id in a vector whose back is the top of the stack, so
 * pushing, popping and peeking all work at one end and entries are handed out by value.
 */
#pragma once
// A last-in first-out history of screens. The navigator records nothing in it.
#include <optional>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "System/Exception.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Managers {

struct NavigationEntry {
    ScreenEnum Screen = ScreenEnum::Station;
    std::int32_t RegionId = 0;
};

class NavigationStack {
public:
    static constexpr std::size_t InitialCapacity = 16;

    // Room for 16 entries is reserved up front, so the vector does not reallocate before a
    // seventeenth is pushed. The context is kept as a plain pointer and is not owned here.
    explicit NavigationStack(PresentationContext* context) : _context(context) { _entries.reserve(InitialCapacity); }

    void Push(NavigationEntry entry) { _entries.push_back(entry); }
    // InvalidOperationException on an empty stack.
    NavigationEntry Pop() {
        if (_entries.empty()) throw System::InvalidOperationException("Stack empty.");
        // Copied before pop_back, which destroys the element that back() refers to.
        NavigationEntry top = _entries.back();
        _entries.pop_back();
        return top;
    }
    // None when empty.
    std::optional<NavigationEntry> Peek() const {
        if (_entries.empty()) return std::nullopt;
        return _entries.back();
    }
    void Clear() noexcept { _entries.clear(); }
    int Count() const noexcept { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const noexcept { return _entries.empty(); }
    PresentationContext* Context() const noexcept { return _context; }

private:
    PresentationContext* _context;
    std::vector<NavigationEntry> _entries;
};

} // namespace Game::Presentation::Managers
