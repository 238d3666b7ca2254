/*
 * Declares a popup whose members are all set up on a template: references to the widgets that Init
 * fills and the names of the two visual states. It keeps no building or level of its own, as Init
 * reads them from the parameters on each opening.
 */
#pragma once
// "city_building": a service building's aura (now and at most) and level, with the button that
// opens its upgrade, or its highest level when no upgrade is left.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class CityBuildingPopupBehaviour final
    : public Engine::Cloneable<CityBuildingPopupBehaviour, UI::Popup::CVPopup<CityBuildingPopupParameters>> {
public:
    CityBuildingPopupBehaviour() = default;
    // The default copy is enough because there is no state of a single opening to leave out; a
    // member added for one would be copied along with the references.
    CityBuildingPopupBehaviour(const CityBuildingPopupBehaviour&) = default;

    // Init writes sub component 0 with the current aura and sub component 1 with the highest, so
    // their order on the template matters.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _auraFromTo;
    Engine::Ref<Engine::TextComponent> _buildingName;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _headerLayout;
    Engine::Ref<Engine::TextComponent> _levelInfo;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // Both names are passed to _stateManager as they are, so they have to match the states set up
    // there.
    std::string _defaultState = "Default";
    std::string _maxUpgradeState = "MaxUpgrade";

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CityBuildingPopupParameters::PopupId); }

    // A reference added to the class needs its own line here, or it would be left out when the
    // others are remapped.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        CVPopup::RemapReferences(map);
        map(_auraFromTo);
        map(_buildingName);
        map(_headerLayout);
        map(_levelInfo);
        map(_upgradeButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "CityBuildingPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void OpenUpgrade();
};

} // namespace Game::Presentation::UI::Popups
