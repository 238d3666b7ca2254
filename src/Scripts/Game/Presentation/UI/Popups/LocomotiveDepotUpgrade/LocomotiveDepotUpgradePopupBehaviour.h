#pragma once
// "locomotive_depot_upgrade": the locomotive depot's level and its repair per hour now and at the
// next level, the price with its era-year requirement and the duration, the upgrade for materials
// or gems and, while it runs, its speed-up. A finished upgrade closes every popup and reopens the
// depot on the era it was opened from.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Model::LocomotiveDepot {
class ILocomotiveDepotModel;
}

namespace Game::Presentation::UI::Popups {

class LocomotiveDepotUpgradePopupBehaviour final
    : public Engine::Cloneable<LocomotiveDepotUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters,
                                   ::Definitions::LocomotiveDepotLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters,
                                                          ::Definitions::LocomotiveDepotLevelDefinition>;

public:
    LocomotiveDepotUpgradePopupBehaviour() = default;
    LocomotiveDepotUpgradePopupBehaviour(const LocomotiveDepotUpgradePopupBehaviour& other)
        : Cloneable(other), _trainDurabilityFromTo(other._trainDurabilityFromTo) {}

    // Main text: the current repair per hour; sub-text 0: the next one.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainDurabilityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters::PopupId);
    }

    void SetupPopupData();
    void FinishUpgrade();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_trainDurabilityFromTo);
    }
    std::string TypeName() const override { return "LocomotiveDepotUpgradePopupBehaviour"; }

protected:
    void Init() override;

    bool HasBuilding() const override { return _locomotiveDepotModel != nullptr; }
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> NextLevel() const override {
        return _nextLevelDefinition;
    }
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    System::DateTime UpgradeFinishedAt() const override;
    // The depot trusts the button: a disabled click does nothing, an enabled one sends.
    bool UpgradeAllowed(bool isEnabled) override { return isEnabled; }
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    void OnUpgradeTimeReached() override { FinishUpgrade(); }

private:

    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> _nextLevelDefinition;
    const Game::Model::LocomotiveDepot::ILocomotiveDepotModel* _locomotiveDepotModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
