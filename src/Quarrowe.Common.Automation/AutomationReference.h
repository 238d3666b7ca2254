#pragma once
// Marks a scene object with an automation id, by which the registry finds it. It registers when
// it is created in the scene and leaves the registry when it is destroyed.
#include <cstdint>
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::Automation {

class AutomationReference final : public Engine::Cloneable<AutomationReference> {
public:
    // Ids longer than this are also found by what follows their first ShortIdPrefix characters.
    static constexpr std::size_t ShortIdPrefix = 32;

    AutomationReference() = default;
    explicit AutomationReference(std::string automationId) : id(std::move(automationId)) {}
    // A copy has the same id and its own activation record.
    AutomationReference(const AutomationReference& other);

    const std::string& Id() const noexcept { return id; }
    // Leaves the registry under the old id and registers under the new one.
    void SetId(std::string value);
    // The id when it has fewer than 33 characters, else the id without its first 32.
    std::string ShortId() const { return ShortIdOf(id); }
    static std::string ShortIdOf(const std::string& text);

    Engine::SceneObject* Target() const noexcept { return SceneObject(); }
    // Game time when last enabled; 0 while disabled.
    float ActivationTime() const noexcept { return _activationTime; }
    // -2 from construction, -1 from creation in the scene, then the frame count when it was last
    // disabled or destroyed.
    std::int64_t DeactivationFrame() const noexcept { return _deactivationFrame; }

    std::string TypeName() const override { return "AutomationReference"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string id;
    float _activationTime = 0.0F;
    std::int64_t _deactivationFrame = -2;
};

} // namespace Quarrowe::Common::Automation
