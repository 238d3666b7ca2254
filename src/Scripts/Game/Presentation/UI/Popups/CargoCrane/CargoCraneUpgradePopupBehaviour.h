#pragma once
// "cargo_crane_upgrade": the crane's current and next level side by side (level, unload rails,
// time to unload one wagon), the upgrade for materials, the premium upgrade for gems and, while an
// upgrade runs, its countdown with the gem speed-up. A finished upgrade hands over to the routing
// of building popups at once.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Model::CargoCrane {
class ICargoCraneModel;
}

namespace Game::Presentation::UI::Popups {

class CargoCraneUpgradePopupBehaviour final
    : public Engine::Cloneable<CargoCraneUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::CargoCraneUpgradePopupParameters,
                                   ::Definitions::CargoCraneLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::CargoCraneUpgradePopupParameters,
                                                          ::Definitions::CargoCraneLevelDefinition>;

public:
    CargoCraneUpgradePopupBehaviour() = default;
    CargoCraneUpgradePopupBehaviour(const CargoCraneUpgradePopupBehaviour& other)
        : Cloneable(other), _railCountFromTo(other._railCountFromTo),
          _wagonsUnloadSpeedFromTo(other._wagonsUnloadSpeedFromTo), _contentFromToHolder(other._contentFromToHolder) {}

    // Set on the template; sub-components 0 and 1 hold the current and the next value.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _railCountFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonsUnloadSpeedFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentFromToHolder;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::CargoCraneUpgradePopupParameters::PopupId);
    }

    void SetupPopupData();
    void OnWarehouseButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railCountFromTo);
        map(_wagonsUnloadSpeedFromTo);
        map(_contentFromToHolder);
    }
    std::string TypeName() const override { return "CargoCraneUpgradePopupBehaviour"; }

protected:
    void Init() override;

    bool HasBuilding() const override { return _cargoCraneModel != nullptr; }
    std::shared_ptr<const ::Definitions::CargoCraneLevelDefinition> NextLevel() const override { return _nextLevelDefinition; }
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    System::DateTime UpgradeFinishedAt() const override;
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    void OnUpgradeTimeReached() override { HandOver(); }

private:
    // Closes every popup and lets the routing show the upgrade-complete popup.
    void HandOver();

    const Game::Model::CargoCrane::ICargoCraneModel* _cargoCraneModel = nullptr;
    std::shared_ptr<const ::Definitions::CargoCraneLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::CargoCraneLevelDefinition> _nextLevelDefinition;
    std::string _playerEraYear;
};

} // namespace Game::Presentation::UI::Popups
