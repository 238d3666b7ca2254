#pragma once
// Named visual states of a UI hierarchy: which objects are shown, which controls take input and
// which graphics get which colour, switched by name. Several states may share a name; all of them
// are applied, in array order.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

namespace Quarrowe::Common::UxLibrary {

class StateMachineComponent : public Engine::Cloneable<StateMachineComponent> {
public:
    static constexpr const char* LogTag = "StateMachine";

    struct GraphicsColorizer {
        Engine::Color Color{1.0F, 1.0F, 1.0F, 1.0F};
        std::vector<Engine::Ref<Engine::Graphic>> GraphicsToColorize;
    };

    struct HierarchyState {
        std::string Name = "Default";
        std::vector<GraphicsColorizer> GraphicsToColorize;
        std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToEnable;
        std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToDisable;
        std::vector<Engine::Ref<Engine::Selectable>> SelectablesToEnable;
        std::vector<Engine::Ref<Engine::Selectable>> SelectablesToDisable;
        Engine::Color StateColor{1.0F, 1.0F, 1.0F, 1.0F};
        // The older single-colour form, turned into one colourizer when the saved data is loaded.
        std::vector<Engine::Ref<Engine::Graphic>> ObjectsToColorize;
    };

    StateMachineComponent() = default;
    StateMachineComponent(const StateMachineComponent&) = default;

    std::vector<HierarchyState> MainStates;

    // Applies every state of that name and remembers the name, also when no state has it.
    void SetState(const std::string& stateName);
    // SetState only for a name other than the current one.
    void CheckAndSetState(const std::string& stateName);
    const std::string& GetState() const noexcept { return _state; }
    // The first state of that name, or nullptr.
    HierarchyState* FindState(const std::string& stateName);
    bool IsStateActive(const std::string& value) const { return _state == value; }

    // The engine's serialisation callbacks: whoever fills the fields calls OnAfterDeserialize once
    // they are set, as the engine does after loading saved data.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "StateMachineComponent"; }

private:
    void Apply(const HierarchyState& state);
    void LogMissing(const char* what, const HierarchyState& state) const;

    std::string _state;
};

} // namespace Quarrowe::Common::UxLibrary
