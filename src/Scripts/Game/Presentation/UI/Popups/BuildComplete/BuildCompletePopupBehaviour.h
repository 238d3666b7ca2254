/*
 * Declares the claim popup: references and state names set on the template, one flag for the
 * current opening, and the click handler that Init binds to the button. The copy constructor
 * carries over the template's part and leaves the flag at its default, so a copy starts unclaimed.
 */
#pragma once
// "build_upgrade_complete": a building's or a factory's construction has finished; claiming it
// finishes the construction on the building's model. A claim is made once per opening: a second
// tap only closes.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

// Reads the parameters through its CVPopup base both when opened and when claimed, so they have to
// stay unchanged while it is open.
class BuildCompletePopupBehaviour final
    : public Engine::Cloneable<BuildCompletePopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::BuildCompletePopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::BuildCompletePopupParameters>;

public:
    // At most this many unlocked materials are shown.
    static constexpr std::size_t MaxUnlockItems = 4;

    BuildCompletePopupBehaviour() = default;
    BuildCompletePopupBehaviour(const BuildCompletePopupBehaviour& other)
        : Cloneable(other), _unlocksHolder(other._unlocksHolder), _unlockItemTemplate(other._unlockItemTemplate),
          _buildingItem(other._buildingItem), _actionButton(other._actionButton), _stateManager(other._stateManager),
          _defaultState(other._defaultState), _factoryState(other._factoryState) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _unlocksHolder;
    // Instantiated once for each shown material and placed under _unlocksHolder.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _unlockItemTemplate;
    // Filled only when the parameters carry no list of unlocked materials.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _buildingItem;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The state names are fields set on the template, so unlike constants they have to be copied
    // with it.
    std::string _defaultState;
    // Chosen whenever a list of unlocked materials is present, whether or not a FactoryId is set.
    std::string _factoryState;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::BuildCompletePopupParameters::PopupId);
    }

    // A tap with isEnabled false does nothing and leaves the claim open.
    void OnClaimClicked(bool isEnabled);
    bool IsClaimed() const noexcept { return _isClaimed; }

    // Covers the references alone; the two state names are plain strings and need no remapping.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_unlocksHolder);
        map(_unlockItemTemplate);
        map(_buildingItem);
        map(_actionButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "BuildCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void FinishBuilding(const Game::Model::Identifiers::TrainYardBuildingId& buildingId);

    // Turns true at the first accepted claim and is reset by Init, not by closing.
    bool _isClaimed = false;
};

} // namespace Game::Presentation::UI::Popups
