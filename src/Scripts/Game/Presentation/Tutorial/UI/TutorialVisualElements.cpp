/*
 * Files elements in one list per name and answers lookups from it. Register appends to the list,
 * and Get and GetAll first pass through CleanList, which drops the references to destroyed
 * elements. The lists hold references and do not own the elements.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialVisualElements.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/StringUtils.h"

namespace Game::Presentation::Tutorial {

std::string TutorialVisualElements::CheckedName(const std::string& name) {
    if (!StringUtils::StartsOrEndsWithWhitespace(name)) return name;
    Log::Error("VisualElement name '" + name + "' contains whitespace at the beginning or end. This is not allowed!");
    return StringUtils::Trim(name);
}

void TutorialVisualElements::Register(TutorialElement* element) {
    if (element == nullptr) return;
    // Creates the list on first use of a name. Duplicates are not checked: an element registered
    // twice has two entries and needs two Unregister calls.
    _visualElements[CheckedName(element->Name())].emplace_back(element);
}

void TutorialVisualElements::Unregister(TutorialElement* element) {
    if (element == nullptr) return;
    const std::string& name = element->Name();
    if (name.empty()) return;
    const auto found = _visualElements.find(name);
    if (found == _visualElements.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Get() == element) {
            // An emptied list stays in the map, which is why Get tests for an empty list as well
            // as a missing one.
            list.erase(it);
            return;
        }
    }
}

std::vector<Engine::Ref<TutorialElement>>* TutorialVisualElements::CleanList(const std::string& name) {
    const auto found = _visualElements.find(CheckedName(name));
    if (found == _visualElements.end()) return nullptr;
    auto& list = found->second;
    // Goes backwards, so an erase shifts only entries that were already checked.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return &list;
}

TutorialElement* TutorialVisualElements::Get(const std::string& name) {
    auto* list = CleanList(name);
    if (list == nullptr || list->empty()) return nullptr;
    for (const auto& element : *list) {
        // Needs no test for a dead reference, since CleanList has just removed those.
        const Engine::SceneObject* object = element->SceneObject();
        if (object->ActiveSelf() && object->ActiveInHierarchy()) return element.Get();
    }
    return list->front().Get();
}

// The pointers are plain and do not follow an element's destruction, so use them at once and do
// not store them.
std::vector<TutorialElement*> TutorialVisualElements::GetAll(const std::string& name) {
    std::vector<TutorialElement*> all;
    auto* list = CleanList(name);
    if (list == nullptr) return all;
    all.reserve(list->size());
    for (const auto& element : *list) all.push_back(element.Get());
    return all;
}

} // namespace Game::Presentation::Tutorial
