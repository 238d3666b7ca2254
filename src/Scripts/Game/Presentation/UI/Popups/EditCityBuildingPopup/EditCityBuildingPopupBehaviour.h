#pragma once
// "edit_city_building": shown while one city building is placed or moved. Shows its price and the
// buildings toggle, and offers to put the building into the inventory (a picked-up building only).
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Popups/EditCityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class EditCityBuildingPopupBehaviour final
    : public Engine::Cloneable<EditCityBuildingPopupBehaviour, UI::Popup::CVPopup<EditCityBuildingPopupParameters>> {
    using Base = UI::Popup::CVPopup<EditCityBuildingPopupParameters>;

public:
    EditCityBuildingPopupBehaviour() = default;
    EditCityBuildingPopupBehaviour(const EditCityBuildingPopupBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _costComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _visibilityBuildingsSwitchButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _placeInInventoryButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EditCityBuildingPopupParameters::PopupId); }

    void OnBuildingsToggle(bool isOn);
    void OnPlaceInInventory(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_costComponent);
        map(_visibilityBuildingsSwitchButton);
        map(_placeInInventoryButton);
    }
    std::string TypeName() const override { return "EditCityBuildingPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
};

} // namespace Game::Presentation::UI::Popups
