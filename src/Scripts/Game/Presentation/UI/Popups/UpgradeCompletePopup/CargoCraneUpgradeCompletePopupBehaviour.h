/*
 * Declares the popup that presents a finished crane upgrade. Init binds the inherited claim button
 * and fills the two rows; a tap runs the base's claim, which calls back into FinishUpgrade, and
 * OnClosed removes the listener.
 */
#pragma once
// "cargo_upgrade_complete": the crane's old and new level, unload rails and unloading time of one wagon, and the claim.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/BuildingUpgradeCompletePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class CargoCraneUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<CargoCraneUpgradeCompletePopupBehaviour,
                               BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::CargoCraneUpgradeCompletePopupParameters>> {
    using Base = BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::CargoCraneUpgradeCompletePopupParameters>;

public:
    CargoCraneUpgradeCompletePopupBehaviour() = default;
    // Copies the row Refs on top of the base. The base's copy constructor does not carry the
    // claimed flag over, so a copy starts unclaimed.
    CargoCraneUpgradeCompletePopupBehaviour(const CargoCraneUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _railCountFromTo(other._railCountFromTo), _unloadSpeedFromTo(other._unloadSpeedFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _railCountFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _unloadSpeedFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(::Game::Presentation::Popups::CargoCraneUpgradeCompletePopupParameters::PopupId); }
    // Hands the base's references to the map first, then its own. A new Ref field belongs both
    // here and in the copy constructor.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railCountFromTo);
        map(_unloadSpeedFromTo);
    }
    std::string TypeName() const override { return "CargoCraneUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
    // Reached only from an enabled, first tap of an opening.
    bool FinishUpgrade() override;
};

} // namespace Game::Presentation::UI::Popups
