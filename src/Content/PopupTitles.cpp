#include "Content/PopupTitles.h"

#include <array>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Popups/IPopup.h"

namespace Content {
namespace {

bool IsTitleName(std::string_view name) {
    static constexpr std::array<std::string_view, 4> names{"Title", "TitleText", "Header", "HeaderText"};
    for (std::string_view title : names) {
        if (name == title) return true;
    }
    return false;
}

// A holder of the popup's title under its root: its title bar, its header, the layout of its title
// or its text panel.
bool IsTitleHolder(std::string_view name) {
    return name == "TitleBar" || name == "Header" || name == "TitleLayout" || name == "Panel";
}

// The first active title text under parent that shows a text; further down only through title
// holders (a header holding the title bar).
std::string TitleUnder(const Engine::Transform& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Engine::Transform* child = parent.GetChild(i);
        const Engine::SceneObject& object = *child->SceneObject();
        if (!object.ActiveInHierarchy()) continue;
        if (IsTitleName(object.Name())) {
            std::string text = Engine::TouchPlayer::ShownText(object);
            if (!text.empty()) return text;
        }
        if (IsTitleHolder(object.Name())) {
            std::string text = TitleUnder(*child);
            if (!text.empty()) return text;
        }
    }
    return {};
}

} // namespace

std::string ShownPopupTitle(const Quarrowe::Common::Popups::IPopup& popup) {
    const auto* component = dynamic_cast<const Engine::Component*>(&popup);
    if (component == nullptr || component->SceneObject() == nullptr) return {};
    return TitleUnder(*component->SceneObject()->Transform());
}

} // namespace Content
