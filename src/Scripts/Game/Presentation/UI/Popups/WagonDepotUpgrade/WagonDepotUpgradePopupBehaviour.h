#pragma once
// "wagon_depot_upgrade": the wagon depot's twin of the warehouse upgrade popup, showing the boxcar
// capacity and the number of wagons the depot holds now and at the next level.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeableBuildingPopupBehaviour.h"

namespace Game::Model::WagonDepot {
class IWagonDepotModel;
}

namespace Game::Presentation::UI::Popups {

class WagonDepotUpgradePopupBehaviour final
    : public Engine::Cloneable<WagonDepotUpgradePopupBehaviour,
                               UI::Popup::UpgradeableBuildingPopupBehaviour<
                                   ::Game::Presentation::Popups::WagonDepotUpgradePopupParameters>> {
    using Base = UI::Popup::UpgradeableBuildingPopupBehaviour<::Game::Presentation::Popups::WagonDepotUpgradePopupParameters>;

public:
    WagonDepotUpgradePopupBehaviour() = default;
    WagonDepotUpgradePopupBehaviour(const WagonDepotUpgradePopupBehaviour& other)
        : Cloneable(other), _wagonImage(other._wagonImage), _contentLayout(other._contentLayout),
          _wagonCargoFromTo(other._wagonCargoFromTo), _wagonAmountFromTo(other._wagonAmountFromTo) {}

    Engine::Ref<Engine::Image> _wagonImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonCargoFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonAmountFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WagonDepotUpgradePopupParameters::PopupId);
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
        map(_wagonImage);
        map(_contentLayout);
        map(_wagonCargoFromTo);
        map(_wagonAmountFromTo);
    }
    std::string TypeName() const override { return "WagonDepotUpgradePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    const Game::Model::WagonDepot::IWagonDepotModel* _wagonDepotModel = nullptr;
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> _nextLevelDefinition;
    std::string _playerEraYear;
};

} // namespace Game::Presentation::UI::Popups
