#pragma once
// Show, hide and lock requests for elements that do not exist yet, applied by the tutorial
// manager when an element of the name is created or renamed. One entry per name: a later request
// for a name replaces the earlier one, whichever group made it; the group lists only serve to
// forget a group's requests when the group is disabled.
#include <string>
#include <unordered_map>
#include <vector>

namespace Game::Presentation::Tutorial {

class VisualElementMemory {
public:
    struct LockRequest {
        std::string Reason;
        bool Force = false;
    };

    void AddVisibility(const std::string& group, const std::string& name, bool visible);
    void RemoveVisibility(const std::string& name);
    bool HasVisibility(const std::string& name, bool& visible) const;

    void AddLocked(const std::string& group, const std::string& name, const std::string& reason, bool force);
    void RemoveLocked(const std::string& name);
    bool IsLocked(const std::string& name, std::string& reason, bool& force) const;

    void RemoveGroup(const std::string& group);

private:
    std::unordered_map<std::string, bool> _visible;
    std::unordered_map<std::string, LockRequest> _locked;
    std::unordered_map<std::string, std::vector<std::string>> _groupVisible;
    std::unordered_map<std::string, std::vector<std::string>> _groupLocked;
};

} // namespace Game::Presentation::Tutorial
