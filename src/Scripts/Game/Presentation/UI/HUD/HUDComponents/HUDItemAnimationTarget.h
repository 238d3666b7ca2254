#pragma once
// A HUD element that flying items land on: the materials listed, or, as the generic target, any
// item that no other active element takes (the warehouse button).
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimationTarget.h"

namespace Game::Presentation::UI::HUD {

class HUDItemAnimationTarget final
    : public Engine::Cloneable<HUDItemAnimationTarget, Managers::AnimationTarget> {
public:
    // Set in the template: the material ids taken, and whether it is the fallback for any item.
    std::vector<std::string> _materialIds;
    bool _isGeneric = false;

    bool IsHandled(const Item& item) const override;
    bool IsGeneric() const override { return _isGeneric; }

    std::string TypeName() const override { return "HUDItemAnimationTarget"; }
};

} // namespace Game::Presentation::UI::HUD
