#pragma once
// What an automation lookup asks for. A text converts to parameters with that id, a scene object
// to parameters about that object; both search active objects only, in positional order.
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Automation/IndexingType.h"

namespace Quarrowe::Common::Automation {

struct SearchParameters {
    std::string Id;
    bool IsActiveOnly = true;
    Automation::IndexingType IndexingType = Automation::IndexingType::Positional;
    Engine::Ref<Engine::SceneObject> RelatedSceneObject;

    SearchParameters(std::string id, bool isActiveOnly, Automation::IndexingType indexingType,
                     Engine::Ref<Engine::SceneObject> relatedSceneObject)
        : Id(std::move(id)), IsActiveOnly(isActiveOnly), IndexingType(indexingType),
          RelatedSceneObject(std::move(relatedSceneObject)) {}
    SearchParameters(std::string id) : Id(std::move(id)) {}
    SearchParameters(const char* id) : Id(id != nullptr ? id : "") {}
    SearchParameters(Engine::SceneObject* relatedSceneObject) : RelatedSceneObject(relatedSceneObject) {}
};

} // namespace Quarrowe::Common::Automation
