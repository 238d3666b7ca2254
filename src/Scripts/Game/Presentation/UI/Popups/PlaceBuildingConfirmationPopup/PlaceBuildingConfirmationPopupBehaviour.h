/*
 * Declares a confirmation popup on top of CVPopup, which supplies the typed parameters and the
 * open and close hooks that Init and OnClose override. The popup id comes from the parameters
 * type, so the code that opens it and the popup itself share one constant.
 */
#pragma once
// "place_building_confirmation": its one button asks the city builder to put the building being
// edited into the inventory.
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/PlaceBuildingConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class PlaceBuildingConfirmationPopupBehaviour final
    : public Engine::Cloneable<PlaceBuildingConfirmationPopupBehaviour,
                               UI::Popup::CVPopup<PlaceBuildingConfirmationPopupParameters>> {
    using Base = UI::Popup::CVPopup<PlaceBuildingConfirmationPopupParameters>;

public:
    PlaceBuildingConfirmationPopupBehaviour() = default;
    // The defaulted copy is enough while the only own member is a template reference. A member
    // with per-opening state would be copied into clones too.
    PlaceBuildingConfirmationPopupBehaviour(const PlaceBuildingConfirmationPopupBehaviour&) = default;

    // Set on the template.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PlaceBuildingConfirmationPopupParameters::PopupId); }

    void OnStash(bool isEnabled);

    // The base maps its own references first. A new Ref member must be added here as well, or the
    // map never sees it.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
    }
    std::string TypeName() const override { return "PlaceBuildingConfirmationPopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
};

} // namespace Game::Presentation::UI::Popups
