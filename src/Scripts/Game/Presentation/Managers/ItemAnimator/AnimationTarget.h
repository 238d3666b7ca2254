#pragma once
// A UI element that accepts flying items. It is registered with the item animator exactly while
// it is enabled; which items it takes and whether it is a fallback for any item is the subclass's.
#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

class AnimationTarget : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    using Item = Game::Model::ValueObjects::Item;

    // Set in the template.
    std::int32_t _priority = 0;
    // Stands for the target when set.
    Engine::Ref<Engine::Transform> _target;

    std::int32_t Priority() const noexcept { return _priority; }
    // The item may be absent.
    virtual Engine::Transform* GetTransform(const Item* item) const;
    // False while the component is disabled, else whether the target (or this object) is active in
    // the hierarchy.
    virtual bool IsActive(const Item* item) const;
    virtual bool IsHandled(const Item& item) const = 0;
    virtual bool IsGeneric() const = 0;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_target); }

protected:
    AnimationTarget() = default;
    AnimationTarget(const AnimationTarget&) = default;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::Presentation::Managers
