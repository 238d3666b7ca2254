#pragma once
// "claim_material_slider": how much of one material to take into the warehouse, from 1 to the
// smaller of what is claimable and what fits, starting at half of that. With nothing claimable or
// no room the slider is disabled at 0 and the claim button explains why instead of claiming.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Presentation::UI::Popups {

class ClaimMaterialSliderPopupBehaviour final
    : public Engine::Cloneable<ClaimMaterialSliderPopupBehaviour, UI::Popup::CVPopup<ClaimMaterialSliderPopupParameters>> {
    using Base = UI::Popup::CVPopup<ClaimMaterialSliderPopupParameters>;

public:
    // The text shown for a press while nothing can be claimed, and for how long.
    static constexpr const char* NothingToClaimLocaKey = "GUI171";
    static constexpr float NothingToClaimSeconds = 2.0F;

    ClaimMaterialSliderPopupBehaviour() = default;
    ClaimMaterialSliderPopupBehaviour(const ClaimMaterialSliderPopupBehaviour& other)
        : Cloneable(other), _capacityProgressBar(other._capacityProgressBar), _slider(other._slider),
          _availableRegularSupplyMaterial(other._availableRegularSupplyMaterial),
          _regularSupplyMaterial(other._regularSupplyMaterial), _claimButton(other._claimButton) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _capacityProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibSlider> _slider;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _availableRegularSupplyMaterial;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _regularSupplyMaterial;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(ClaimMaterialSliderPopupParameters::PopupId); }
    void OnConfirmClicked(bool interactable);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_capacityProgressBar);
        map(_slider);
        map(_availableRegularSupplyMaterial);
        map(_regularSupplyMaterial);
        map(_claimButton);
    }
    std::string TypeName() const override { return "ClaimMaterialSliderPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void RefreshProgressBar();
    std::int32_t ChosenAmount() const;

    const Game::Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
