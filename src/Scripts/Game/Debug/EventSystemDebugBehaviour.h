#pragma once
// Lists, once per frame while active, the UI objects under the pointer (the game's pointer
// module's latest raycast, front last) by their object paths.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"

namespace Game::Debug {

class EventSystemDebugBehaviour : public Engine::Cloneable<EventSystemDebugBehaviour, Engine::Behaviour> {
public:
    Engine::Ref<Engine::TextComponent> SelectedObjectText;

    // The names from the root down, joined by "/"; empty for no object.
    static std::string GetSceneObjectPath(const Engine::SceneObject* object);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(SelectedObjectText); }
    std::string TypeName() const override { return "EventSystemDebugBehaviour"; }

protected:
    void Update() override;
};

} // namespace Game::Debug
