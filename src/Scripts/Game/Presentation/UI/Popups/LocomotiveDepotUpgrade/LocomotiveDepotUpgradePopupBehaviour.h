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
#include "Scripts/Game/Presentation/UI/Popup/UpgradeableBuildingPopupBehaviour.h"

namespace Game::Model::LocomotiveDepot {
class ILocomotiveDepotModel;
}

namespace Game::Presentation::UI::Popups {

class LocomotiveDepotUpgradePopupBehaviour final
    : public Engine::Cloneable<LocomotiveDepotUpgradePopupBehaviour,
                               UI::Popup::UpgradeableBuildingPopupBehaviour<
                                   ::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters>> {
    using Base =
        UI::Popup::UpgradeableBuildingPopupBehaviour<::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters>;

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
    void SetupRequirements();
    void SetupPremiumUpgradeButton() override;
    void Refresh();
    void SetPopupState();
    void OnUpgradeClicked(bool isEnabled) override;
    void OnUpgradeWithGems() override;
    void OnSpeedUpUpgradeClicked() override;
    void FinishUpgrade();
    bool CanAffordGemUpgrade() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_trainDurabilityFromTo);
    }
    std::string TypeName() const override { return "LocomotiveDepotUpgradePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    bool IsUpgrading() const;

    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> _nextLevelDefinition;
    const Game::Model::LocomotiveDepot::ILocomotiveDepotModel* _locomotiveDepotModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
