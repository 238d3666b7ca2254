#pragma once
// A card widget joining an era condition and an availability condition. No screen drives it yet;
// its state manager and state names are there for the card's template.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::Cards {

class ConstraintSetter final
    : public Engine::Cloneable<ConstraintSetter, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* AvailableKey = "GUI108";
    using Condition = std::function<bool()>;

    ConstraintSetter() = default;
    // The template's references and state names; a copy's conditions start as always met.
    ConstraintSetter(const ConstraintSetter& other)
        : Cloneable(other), _eraBadge(other._eraBadge), _availabilityComponent(other._availabilityComponent),
          _stateManager(other._stateManager), _lockedState(other._lockedState), _unlockedState(other._unlockedState) {}

    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _availabilityComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _lockedState = "Locked";
    std::string _unlockedState = "Unlocked";

    void SetEraBadge(const Game::Model::Identifiers::EraYearId& eraYearId, Condition eraMetCondition);
    // The text reads "{0}x {1}": the count and the translation of "GUI108".
    void SetAvailabilityCount(std::int32_t count, Condition hasAvailableCountCondition);
    // The era condition, and the availability condition only when the era's is met.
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

} // namespace Game::Presentation::UI::Cards
