/*
 * Declares the popup's two groups of data: references wired on the template, and values that
 * belong to one opening and are filled by Init. The first group is listed again in the copy
 * constructor and in RemapReferences, so a new reference has to be added in both places; the
 * second group is in neither. The public handlers are the targets of the button, scheduler and
 * event bindings, and the private methods each set up one part of the view.
 */
#pragma once
// "build_building": the offer to construct a building the player does not own yet, and while the
// construction runs its countdown with a gem speed-up. The popup knows no building: what it shows
// comes in its parameters and every action goes back through their callbacks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

// The CVPopup base supplies the typed Parameters(), the context and CloseSelf; Cloneable is given
// this class so that a clone is made through its copy constructor.
class BuildBuildingPopupBehaviour final
    : public Engine::Cloneable<BuildBuildingPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::BuildBuildingPopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::BuildBuildingPopupParameters>;
    using Parameters_t = ::Game::Presentation::Popups::BuildBuildingPopupParameters;

public:
    BuildBuildingPopupBehaviour() = default;
    // A copy takes the template's fields, none of an opening's values.
    BuildBuildingPopupBehaviour(const BuildBuildingPopupBehaviour& other)
        : Cloneable(other), _buildingNameText(other._buildingNameText), _buildingInfoText(other._buildingInfoText),
          _requirementsHolder(other._requirementsHolder), _upgradeRequirements(other._upgradeRequirements),
          _unlockSingleItem(other._unlockSingleItem), _buildingStateText(other._buildingStateText),
          _buildingTimerText(other._buildingTimerText), _buildButton(other._buildButton),
          _speedUpButton(other._speedUpButton), _unlockMultipleItemsHolder(other._unlockMultipleItemsHolder),
          _unlockItems(other._unlockItems), _premiumUpgradeTooltip(other._premiumUpgradeTooltip),
          _stateManager(other._stateManager) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _buildingNameText;
    // Each reference from here to the state manager may be unset: the code checks for null and
    // leaves out that part of the view.
    Engine::Ref<Engine::TextComponent> _buildingInfoText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _requirementsHolder;
    // Order matters: cost items fill the slots from the front and the required era takes the next
    // one.
    std::vector<Engine::Ref<SharedWidgets::RequirementItemBehaviour>> _upgradeRequirements;
    // Used when the parameters carry no unlock list; otherwise _unlockMultipleItemsHolder and
    // _unlockItems take its place.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _unlockSingleItem;
    Engine::Ref<Engine::TextComponent> _buildingStateText;
    Engine::Ref<Engine::TextComponent> _buildingTimerText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buildButton;
    Engine::Ref<SharedWidgets::GemsBuyButtonBehaviour> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _unlockMultipleItemsHolder;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _unlockItems;
    Engine::Ref<SharedWidgets::PremiumUpgradeTooltipBehaviour> _premiumUpgradeTooltip;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    // State names handed to _stateManager; they have to match the names of the states set up
    // there.
    static constexpr const char* _buildState = "BuildBuilding";
    static constexpr const char* _speedUpBuildingState = "SpeedUpBuilding";

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(Parameters_t::PopupId); }
    // Names the building from the opening on.
    std::string PopupName() const override { return "BuildBuildingPopupBehaviour_" + _buildingName; }

    // Ignores a tap on a disabled button; otherwise runs the build action and keeps the popup open
    // as a countdown.
    void StartBuilding(bool isEnabled);
    // Closes first, then runs the speed-up action if there is one.
    void OnSpeedUpBuilding();
    void OnUpgradeWithGems();
    // Bound to the scheduler only while a construction is shown; it closes the popup when less
    // than one second remains.
    void RefreshTimer();
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    // Outcome of the latest RefreshBuildButton; a popup that was never opened answers false.
    bool CanBuild() const noexcept { return _canBuild; }
    // Starts from the parameters and turns true when a build is started here, with materials or
    // with gems.
    bool IsBuilding() const noexcept { return _isBuilding; }

    // Replaces references to the template's objects by those of the copy; one left out would keep
    // pointing at the template's object.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_buildingNameText);
        map(_buildingInfoText);
        map(_requirementsHolder);
        map(_upgradeRequirements);
        map(_unlockSingleItem);
        map(_buildingStateText);
        map(_buildingTimerText);
        map(_buildButton);
        map(_speedUpButton);
        map(_unlockMultipleItemsHolder);
        map(_unlockItems);
        map(_premiumUpgradeTooltip);
        map(_stateManager);
    }
    std::string TypeName() const override { return "BuildBuildingPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void SetupPremiumUpgrade();
    void SetPopupState();
    void SetupRequirements(const std::vector<Game::Model::ValueObjects::Item>& items,
                           const Game::Model::Identifiers::EraYearId& requiredEraYear);
    void SetupUnlocks(const Parameters_t& parameters);
    // Recomputes _canBuild and the button together, so the two agree after each call.
    void RefreshBuildButton();

    // The same list feeds the requirement slots and the warehouse check, so what is shown is what
    // is tested.
    std::vector<Game::Model::ValueObjects::Item> _upgradeCostItems;
    bool _isBuilding = false;
    // In seconds; below 1 means that the build is instant.
    std::int32_t _upgradeDuration = 0;
    // Holds the BuildingId from the parameters and not the displayed name, which goes straight to
    // the text component.
    std::string _buildingName;
    // May be empty, as may the other actions; each is tested before it is called.
    std::function<void(bool)> _buildAction;
    std::function<void(bool)> _speedUpAction;
    // An empty function counts as 0 seconds left in RefreshTimer.
    std::function<std::int32_t()> _getRemainingSeconds;
    std::function<std::int32_t()> _getSpeedupCost;
    Game::Model::Identifiers::EraYearId _requiredEraYear;
    bool _canBuild = false;
    std::string _playerEraYear;
    // 0 or less means that there is no gem offer.
    std::int32_t _premiumUpgradeGemCost = 0;
    // Gates only the gem offer; the normal build is gated by _requiredEraYear.
    Game::Model::Identifiers::EraYearId _premiumUpgradeEraYearRequirement;
    std::function<void(bool)> _premiumBuildAction;
};

} // namespace Game::Presentation::UI::Popups
