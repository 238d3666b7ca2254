/*
 * Fits the shared building upgrade flow to the wagon depot by naming its popup parameters, its
 * read model and the three command inputs: upgrade, upgrade for gems and speed-up. The base
 * template calls back into the overrides here for the building id, the level display, the click
 * rule and the closing steps. The class itself adds only scene references and keeps no upgrade
 * state of its own.
 */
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
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

namespace WagonDepotUpgrade {
namespace W = Game::Model::WagonDepot;
using Base = UI::Popup::TrainyardBuildingUpgradePopupBehaviour<
    ::Game::Presentation::Popups::WagonDepotUpgradePopupParameters, W::IWagonDepotModel,
    UI::Popup::UpgradeInputs<W::WagonDepotUpgradeInput, W::WagonDepotUpgradeForGemsInput, W::WagonDepotSpeedUpUpgradeInput>>;
} // namespace WagonDepotUpgrade

class WagonDepotUpgradePopupBehaviour final
    : public Engine::Cloneable<WagonDepotUpgradePopupBehaviour, WagonDepotUpgrade::Base> {
    using Base = WagonDepotUpgrade::Base;

public:
    WagonDepotUpgradePopupBehaviour() = default;
    // Takes over the scene references alone, besides what the base copies. A new reference field
    // must be added here and in RemapReferences, or a clone would start with it empty.
    WagonDepotUpgradePopupBehaviour(const WagonDepotUpgradePopupBehaviour& other)
        : Cloneable(other), _wagonImage(other._wagonImage), _contentLayout(other._contentLayout),
          _wagonCargoFromTo(other._wagonCargoFromTo), _wagonAmountFromTo(other._wagonAmountFromTo) {}

    Engine::Ref<Engine::Image> _wagonImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonCargoFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonAmountFromTo;

    std::uint32_t Priority() const override { return 100; }
    // PopupId is a string_view constant, and string_view does not convert to std::string
    // implicitly, hence the explicit construction.
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WagonDepotUpgradePopupParameters::PopupId);
    }

    // The base goes first for its own references, then the same four fields the copy constructor
    // carries over.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_wagonImage);
        map(_contentLayout);
        map(_wagonCargoFromTo);
        map(_wagonAmountFromTo);
    }
    std::string TypeName() const override { return "WagonDepotUpgradePopupBehaviour"; }

protected:
    const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const override;
    void ShowLevels(const Level* current, const Level* next) override;
    // The depot's upgrade-complete popup.
    void HandBack() override;
    // The depot trusts the button: a disabled click does nothing, an enabled one sends.
    bool UpgradeAllowed(bool isEnabled) override { return isEnabled; }
    // Reaching the end time closes the popup at once; this override sends no finish command.
    void OnUpgradeTimeReached() override { this->CloseSelf(); }
};

} // namespace Game::Presentation::UI::Popups
