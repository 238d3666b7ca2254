/*
 * Gives the shared building-upgrade popup base its locomotive depot form by instantiating it with
 * that depot's parameter type. The type adds one widget reference, the durability display, and
 * overrides the hooks for filling the popup, closing it and finishing the upgrade. That reference
 * is carried by both the copy constructor and RemapReferences, and the two have to stay in step.
 */
#pragma once
// "locomotive_depot_upgrade_complete": the depot's old and new level and durability regeneration per hour, and the claim.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/BuildingUpgradeCompletePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDepotUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<LocomotiveDepotUpgradeCompletePopupBehaviour,
                               BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::LocoDepotUpgradeCompletePopupParameters>> {
    using Base = BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::LocoDepotUpgradeCompletePopupParameters>;

public:
    LocomotiveDepotUpgradeCompletePopupBehaviour() = default;
    // Being hand-written, this copies only what it names: a member added later but left out here
    // would be default-constructed in the copy, without a compile error.
    LocomotiveDepotUpgradeCompletePopupBehaviour(const LocomotiveDepotUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _trainDurabilityFromTo(other._trainDurabilityFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainDurabilityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(::Game::Presentation::Popups::LocoDepotUpgradeCompletePopupParameters::PopupId); }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_trainDurabilityFromTo);
    }
    std::string TypeName() const override { return "LocomotiveDepotUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
    bool FinishUpgrade() override;
};

} // namespace Game::Presentation::UI::Popups
