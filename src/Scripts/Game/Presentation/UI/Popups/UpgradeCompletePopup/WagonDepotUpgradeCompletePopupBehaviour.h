/*
 * Specialises the shared building-upgrade popup base for the wagon depot through its parameter
 * type. Two widget references are added, one for cargo capacity and one for the wagon count, and
 * they pass through the copy constructor first and RemapReferences afterwards. Init, OnClose and
 * FinishUpgrade are overridden for what this building shows and claims.
 */
#pragma once
// "wagon_depot_upgrade_complete": the depot's old and new level, boxcar capacity and number of
// wagons, and the claim. The new values are written as plain integers, the old ones grouped.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/BuildingUpgradeCompletePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class WagonDepotUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<WagonDepotUpgradeCompletePopupBehaviour,
                               BuildingUpgradeCompletePopupBehaviour<
                                   ::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters>> {
    using Base = BuildingUpgradeCompletePopupBehaviour<::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters>;

public:
    WagonDepotUpgradeCompletePopupBehaviour() = default;
    // Cloneable(other) copies the base part and the initialisers copy this class's own references.
    // Both still name the source's widgets until RemapReferences has run on the copy.
    WagonDepotUpgradeCompletePopupBehaviour(const WagonDepotUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _wagonCargoFromTo(other._wagonCargoFromTo), _wagonAmountFromTo(other._wagonAmountFromTo) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonCargoFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonAmountFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters::PopupId);
    }
    // Each Ref member of this class needs its own line here, next to its entry in the copy
    // constructor.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_wagonCargoFromTo);
        map(_wagonAmountFromTo);
    }
    std::string TypeName() const override { return "WagonDepotUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
    bool FinishUpgrade() override;
};

} // namespace Game::Presentation::UI::Popups
