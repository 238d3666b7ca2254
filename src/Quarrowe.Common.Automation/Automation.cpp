#include "Quarrowe.Common.Automation/Automation.h"

#include <algorithm>

#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Automation/AutomationInternal.h"
#include "Quarrowe.Common.Automation/AutomationReference.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Quarrowe::Common::Automation {

bool Automation::IsDisabled() { return AutomationInternal::IsDisabled(); }

void Automation::Disable() { AutomationInternal::Disable(); }

bool Automation::TryGetFirstTarget(const std::string& id, Engine::SceneObject*& target, bool isActiveOnly) {
    return AutomationInternal::TryGetFirstTarget(id, target, isActiveOnly);
}

std::vector<Engine::SceneObject*> Automation::GetAllTargets(const SearchParameters& searchParameters) {
    return SortSceneObjects(searchParameters.IndexingType,
                            AutomationInternal::GetAllTargets(searchParameters.Id, searchParameters.IsActiveOnly));
}

std::vector<Engine::SceneObject*> Automation::SortSceneObjects(IndexingType indexingType,
                                                               const std::vector<Engine::SceneObject*>& list) {
    switch (indexingType) {
    case IndexingType::Hierarchical: return HierarchicalSortSceneObjects(list);
    case IndexingType::Positional: return PositionalSortSceneObjects(list);
    }
    return list;
}

bool Automation::TryGetFirstParentWithId(const SearchParameters& searchParameters, Engine::SceneObject*& target) {
    return AutomationInternal::TryGetFirstParentWithId(searchParameters.Id, searchParameters.RelatedSceneObject.Get(),
                                                       target);
}

bool Automation::TryGetFirstChildWithId(const SearchParameters& searchParameters, Engine::SceneObject*& target) {
    return AutomationInternal::TryGetFirstChildWithId(searchParameters.Id, searchParameters.RelatedSceneObject.Get(),
                                                      target);
}

std::string Automation::GetIdOf(SearchParameters searchParameters) {
    Engine::SceneObject* related = &*searchParameters.RelatedSceneObject;
    const AutomationReference* reference = related->GetComponent<AutomationReference>();
    if (reference == nullptr) throw System::NullReferenceException();
    searchParameters.Id = reference->Id();
    const auto targets = GetAllTargets(searchParameters);
    if (targets.size() < 2) return searchParameters.Id;
    const auto at = std::find(targets.begin(), targets.end(), related);
    const auto position = at == targets.end() ? 0 : at - targets.begin();
    return searchParameters.Id + "|" + std::to_string(position);
}

Engine::SceneObject* Automation::GetObjectOf(SearchParameters searchParameters) {
    const std::string text = searchParameters.Id;
    const auto bar = text.find('|');
    searchParameters.Id = text.substr(0, bar);
    if (bar == std::string::npos) {
        Engine::SceneObject* target = nullptr;
        TryGetFirstTarget(searchParameters.Id, target, searchParameters.IsActiveOnly);
        return target;
    }
    const auto end = text.find('|', bar + 1);
    const std::string second = text.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
    const std::int32_t position = System::Int32::Parse(second);
    const auto targets = GetAllTargets(searchParameters);
    if (position < 0 || static_cast<std::size_t>(position) >= targets.size()) return nullptr;
    return targets[static_cast<std::size_t>(position)];
}

std::vector<Engine::SceneObject*> Automation::PositionalSortSceneObjects(
    const std::vector<Engine::SceneObject*>& list) {
    std::vector<Engine::SceneObject*> sorted = list;
    if (sorted.size() < 2) return sorted;
    const bool isUi = dynamic_cast<const Engine::UIRect*>(sorted.front()->Transform()) != nullptr;
    std::stable_sort(sorted.begin(), sorted.end(), [isUi](Engine::SceneObject* a, Engine::SceneObject* b) {
        const Engine::Vector3 pa = a->Transform()->Position();
        const Engine::Vector3 pb = b->Transform()->Position();
        if (pa.z != pb.z) return pa.z < pb.z;
        if (pa.y != pb.y) return pa.y > pb.y;
        return isUi ? pa.x < pb.x : pa.x > pb.x;
    });
    return sorted;
}

std::vector<Engine::SceneObject*> Automation::HierarchicalSortSceneObjects(
    const std::vector<Engine::SceneObject*>& list) {
    std::vector<Engine::SceneObject*> sorted = list;
    if (sorted.size() <= 1) return sorted;
    auto key = [](Engine::SceneObject* object) {
        std::vector<int> indices;
        for (Engine::Transform* t = object->Transform(); t != nullptr; t = t->Parent())
            indices.push_back(t->GetSiblingIndex());
        std::reverse(indices.begin(), indices.end());
        return indices;
    };
    std::vector<std::pair<std::vector<int>, Engine::SceneObject*>> keyed;
    keyed.reserve(sorted.size());
    for (Engine::SceneObject* object : sorted) keyed.emplace_back(key(object), object);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end());
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) sorted[i] = keyed[i].second;
    return sorted;
}

} // namespace Quarrowe::Common::Automation
