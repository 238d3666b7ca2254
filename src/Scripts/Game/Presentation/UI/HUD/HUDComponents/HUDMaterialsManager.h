#pragma once
// The HUD's money and gems buttons and its five upgrade-part counters. A change of a shown amount
// counts from the old total to the new one, unless its collect animation runs; the end of that
// animation shows the warehouse amount. The money button's first sub-component (the bank
// indicator) is on exactly while the player's money has reached a money-reduction milestone; a tap
// on it, or a change of the milestone reached, shows the bank tooltip (the change a second later,
// once no popup is open).
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDNumericButtonStrategy.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation::SharedWidgets {
class BankInfoTooltipBehaviour;
}

namespace Game::Presentation::UI::HUD {

class HUDMaterialsManager final
    : public Engine::Cloneable<HUDMaterialsManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using UXLibButton = Quarrowe::Common::UxLibrary::UXLibButton;
    using MaterialId = Game::Model::Identifiers::MaterialId;

    HUDMaterialsManager() = default;
    // A copy keeps the buttons; it makes its own strategies on its first frame.
    HUDMaterialsManager(const HUDMaterialsManager& other)
        : Cloneable(other), _moneyButton(other._moneyButton), _gemsButton(other._gemsButton),
          _powerPartButton(other._powerPartButton), _fuelPartButton(other._fuelPartButton),
          _durabilityPartButton(other._durabilityPartButton), _speedPartButton(other._speedPartButton),
          _advancedPartButton(other._advancedPartButton) {}

    Engine::Ref<UXLibButton> _moneyButton;
    Engine::Ref<UXLibButton> _gemsButton;
    Engine::Ref<UXLibButton> _powerPartButton;
    Engine::Ref<UXLibButton> _fuelPartButton;
    Engine::Ref<UXLibButton> _durabilityPartButton;
    Engine::Ref<UXLibButton> _speedPartButton;
    Engine::Ref<UXLibButton> _advancedPartButton;

    // Null for a material without a counter here.
    HUDNumericButtonStrategy* StrategyOf(const MaterialId& materialId) const;
    int LastMoneyReductionIndex() const noexcept { return _lastMoneyReductionIndex; }
    // A reached money milestone changed while popups were open: the tooltip waits for them to go.
    bool ShowBankTooltipLater() const noexcept { return _showBankTooltipLater; }
    static constexpr double BankTooltipDelaySeconds = 1.0;
    // The bank tooltip at the money button's text; null without a tooltip manager.
    SharedWidgets::BankInfoTooltipBehaviour* ShowBankTooltip();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_moneyButton);
        map(_gemsButton);
        map(_powerPartButton);
        map(_fuelPartButton);
        map(_durabilityPartButton);
        map(_speedPartButton);
        map(_advancedPartButton);
    }
    std::string TypeName() const override { return "HUDMaterialsManager"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt);
    void OnPopupClosed(const Popup::OnPopupClosed& evt);
    void ShowBankTooltipWhenNoPopup();
    bool NoPopupOpen() const;
    void Add(const Engine::Ref<UXLibButton>& button, const MaterialId& materialId, UXLibButton::ClickAction onClick);
    int ReadMoneyReductionIndex() const;
    void SetBankIndicator(int index) const;

    // In order of creation; seven at most.
    std::vector<std::pair<MaterialId, std::shared_ptr<HUDNumericButtonStrategy>>> _hudMaterialNumericButtons;
    int _lastMoneyReductionIndex = 0;
    bool _showBankTooltipLater = false;
};

} // namespace Game::Presentation::UI::HUD
