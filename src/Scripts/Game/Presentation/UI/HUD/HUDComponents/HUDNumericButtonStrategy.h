#pragma once
// The warehouse amount of one material on one HUD button, in the grouped number format. The HUD
// shows a change when the flying icons of that material arrive, not when the command changes the
// warehouse: while a collect animation runs the amount stands still, and its end refreshes it.
#include <functional>
#include <memory>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::HUD {

class IHUDComponentStrategy {
public:
    virtual ~IHUDComponentStrategy() = default;
    virtual void RefreshAmount() = 0;
    virtual void PlayChangeNumberValue(int fromValue, int toValue) = 0;
    virtual void CleanUp() = 0;
};

class HUDNumericButtonStrategy final : public IHUDComponentStrategy,
                                       public std::enable_shared_from_this<HUDNumericButtonStrategy> {
public:
    using UXLibButton = Quarrowe::Common::UxLibrary::UXLibButton;
    using MaterialId = Game::Model::Identifiers::MaterialId;

    // The click callback replaces the button's; the button shows the amount and the material's
    // sprite.
    HUDNumericButtonStrategy(UXLibButton* button, MaterialId materialId, PresentationContext* context,
                             UXLibButton::ClickAction onClick);

    void SetAmount(int amount);
    // 0 without the material.
    void RefreshAmount() override;
    // The button holds the new amount even when no counting animation can play; the end of the
    // animation refreshes it from the warehouse (a strategy gone by then does nothing).
    void PlayChangeNumberValue(int fromValue, int toValue) override;
    void CleanUp() override;

    const MaterialId& Material() const noexcept { return _materialId; }
    UXLibButton* Button() const { return _button.Get(); }

private:
    void LoadSprite();

    Engine::Ref<UXLibButton> _button;
    MaterialId _materialId;
    PresentationContext* _context;
};

// A collect animation of that material is on its way to the HUD: its counters wait for it.
bool IsCollectInProgressWithConcreteMaterialId(PresentationContext* context, const Model::Identifiers::MaterialId& materialId);
// A collect animation of any material is on its way to the HUD.
bool IsCollectInProgress(PresentationContext* context);

} // namespace Game::Presentation::UI::HUD
