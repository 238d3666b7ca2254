/*
 * Looks up the active HUD component anew for each call and passes the request on through one
 * helper, so no HUD state is kept here. A request made while no component is registered is
 * dropped, not queued: it has to be made again once the HUD exists.
 */
#pragma once
// The HUD as the other areas reach it: every call goes to the registered HUD scene component and
// does nothing (answers false) while none is registered.
#include <string>
#include <vector>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class HUDManager final : public ManagerBase<HUDManagerBehaviour>, public IHudSubState {
public:
    QUARROWE_TYPE_NAME(HUDManager, "Game.Presentation.Managers.HUDManager");
    using MaterialId = Game::Model::Identifiers::MaterialId;

    // Does its own lookup because it needs an answer back, while Forward accepts only methods that
    // return void.
    bool IsCityBlocked() const {
        const HUDManagerBehaviour* hud = ActiveBehaviour();
        return hud != nullptr && hud->CityBlocked();
    }
    void SetHUDSubState(HUDState state) override { Forward(&HUDManagerBehaviour::SetHUDSubState, state); }
    void ResetHUDSubState() override { Forward(&HUDManagerBehaviour::ResetHUDSubState); }
    void ChangeHUDStateToMain() { Forward(&HUDManagerBehaviour::ChangeHUDStateToMain); }
    void ChangeHUDStateToCity() { Forward(&HUDManagerBehaviour::ChangeHUDStateToCity); }
    void HideHUDCanvas() { Forward(&HUDManagerBehaviour::HideHUDCanvas); }
    void ShowHUDCanvas() { Forward(&HUDManagerBehaviour::ShowHUDCanvas); }
    void EnableInteractionGemsMoney() { Forward(&HUDManagerBehaviour::EnableInteractionGemsMoney); }
    void DisableInteractionGemsMoney() { Forward(&HUDManagerBehaviour::DisableInteractionGemsMoney); }
    void ShowWarehouseCollectHudComponent() { Forward(&HUDManagerBehaviour::ShowWarehouseCollectHudComponent); }
    void SetUniversalPanel(const std::vector<MaterialId>& materialIds) {
        Forward(&HUDManagerBehaviour::SetUniversalPanel, materialIds);
    }
    void TryAddToUniversalPanel(const MaterialId& materialId) {
        Forward(&HUDManagerBehaviour::TryAddToUniversalPanel, materialId);
    }
    void SetActionButton(Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction onClickAction,
                         const std::string& buttonText, const std::string& buttonSpriteId) {
        // The click action arrives by value and is moved on, so the component receives it without
        // a further copy here; without a component it is destroyed when the call ends.
        if (HUDManagerBehaviour* hud = ActiveBehaviour())
            hud->SetActionButton(std::move(onClickAction), buttonText, buttonSpriteId);
    }
    void HideActionButton() { Forward(&HUDManagerBehaviour::HideActionButton); }
    void ClearUniversalPanel() { Forward(&HUDManagerBehaviour::ClearUniversalPanel); }

private:
    // Params are deduced from the method and Args from the call, so the two may differ in const or
    // reference: TryAddToUniversalPanel passes its argument as a const MaterialId reference,
    // whatever form the component's parameter has. The method must be non-const and not
    // overloaded, or the deduction fails to compile.
    template <class... Params, class... Args>
    void Forward(void (HUDManagerBehaviour::*method)(Params...), Args&&... args) {
        if (HUDManagerBehaviour* hud = ActiveBehaviour()) (hud->*method)(std::forward<Args>(args)...);
    }
};

} // namespace Game::Presentation::Managers
