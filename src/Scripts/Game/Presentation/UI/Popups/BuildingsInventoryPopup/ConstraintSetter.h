#pragma once
// A card widget that combines two conditions: an era condition shown on the era badge and an
// availability condition shown as a count. Both hold until they are set.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::Popups {

class ConstraintSetter
    : public Engine::Cloneable<ConstraintSetter, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using Condition = std::function<bool()>;

    ConstraintSetter() = default;
    ConstraintSetter(const ConstraintSetter&) = default;

    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _availabilityComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _lockedState = "Locked";
    std::string _unlockedState = "Unlocked";

    void SetEraBadge(const Game::Model::Identifiers::EraYearId& eraYearId, Condition eraMetCondition);
    // "{0}x {1}" with the count and the translation of "GUI108".
    void SetAvailabilityCount(std::int32_t count, Condition hasAvailableCountCondition);
    // The era condition, and only when it holds the availability condition.
    bool AllConstraintMet() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_eraBadge);
        map(_availabilityComponent);
        map(_stateManager);
    }
    std::string TypeName() const override { return "ConstraintSetter"; }

private:
    Condition _isEraConstraintMet = [] { return true; };
    Condition _isAvailabilityConstraintMet = [] { return true; };
};

} // namespace Game::Presentation::UI::Popups
