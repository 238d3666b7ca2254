/*
 * Stores tutorial requests by element name in two independent maps, one for visibility and one for
 * locks, and records beside each which group asked. Lookups go by name alone; the group lists are
 * read only when RemoveGroup walks them to erase the group's names. Removing a single name leaves
 * its group list untouched.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/VisualElementMemory.h"

namespace Game::Presentation::Tutorial {

void VisualElementMemory::AddVisibility(const std::string& group, const std::string& name, bool visible) {
    _groupVisible[group].push_back(name);
    _visible[name] = visible;
}

void VisualElementMemory::RemoveVisibility(const std::string& name) { _visible.erase(name); }

bool VisualElementMemory::HasVisibility(const std::string& name, bool& visible) const {
    const auto found = _visible.find(name);
    // An absent name also sets visible to false, so the return value, not visible, tells a hide
    // request from none.
    visible = found != _visible.end() && found->second;
    return found != _visible.end();
}

void VisualElementMemory::AddLocked(const std::string& group, const std::string& name, const std::string& reason,
                                    bool force) {
    _groupLocked[group].push_back(name);
    _locked[name] = LockRequest{reason, force};
}

void VisualElementMemory::RemoveLocked(const std::string& name) { _locked.erase(name); }

bool VisualElementMemory::IsLocked(const std::string& name, std::string& reason, bool& force) const {
    const auto found = _locked.find(name);
    if (found == _locked.end()) {
        reason.clear();
        force = false;
        return false;
    }
    reason = found->second.Reason;
    force = found->second.Force;
    return true;
}

void VisualElementMemory::RemoveGroup(const std::string& group) {
    if (const auto found = _groupVisible.find(group); found != _groupVisible.end()) {
        // A listed name may be a duplicate or already removed; erasing an absent key does nothing.
        for (const std::string& name : found->second) _visible.erase(name);
        _groupVisible.erase(found);
    }
    if (const auto found = _groupLocked.find(group); found != _groupLocked.end()) {
        for (const std::string& name : found->second) _locked.erase(name);
        _groupLocked.erase(found);
    }
}

} // namespace Game::Presentation::Tutorial
