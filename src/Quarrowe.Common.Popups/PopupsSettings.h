#pragma once
// The popup library's settings asset: the template folders, the stack capacity and, for lazy
// loading, the resource path of each popup's template.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Resources.h"

namespace Quarrowe::Common::Popups {

class PopupsSettings : public Engine::DataObject {
public:
    struct PopupPathReference {
        std::string PopupId;
        std::string Path;
    };

    std::string PopupsFolder;
    std::string FadersFolder;
    // At least 1.
    int StackCapacity = 1;
    std::vector<PopupPathReference> PathReferences;

    // Templates load one by one on first use instead of all at start.
    bool UseLazyLoading() const noexcept { return !PathReferences.empty(); }
    bool TryGetPathFor(const std::string& popupId, std::string& path) const {
        const auto found = _popupIdToTemplatePath.find(popupId);
        if (found == _popupIdToTemplatePath.end()) return false;
        path = found->second;
        return true;
    }
    // Indexes PathReferences again (the store does it when it first hands the asset out); for
    // two pairs with one id the later one wins.
    void IndexPathReferences() {
        for (const PopupPathReference& reference : PathReferences)
            _popupIdToTemplatePath[reference.PopupId] = reference.Path;
    }

    std::string TypeName() const override { return "PopupsSettings"; }

protected:
    void OnEnable() override {
        if (!PathReferences.empty()) IndexPathReferences();
    }

private:
    std::unordered_map<std::string, std::string> _popupIdToTemplatePath;
};

} // namespace Quarrowe::Common::Popups
