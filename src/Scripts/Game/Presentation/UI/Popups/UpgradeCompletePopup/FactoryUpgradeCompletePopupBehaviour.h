/*
 * Declares the factory's own upgrade-complete popup, which handles the claim itself and does not
 * use the base shared by the other trainyard buildings. The Refs are layout parts copied with the
 * template, while the private fields belong to one opening: Init fills them and the claim reads
 * the model, the id and the flag.
 */
#pragma once
// "factory_upgrade_complete": the factory's name, its old and new level, and what the new level
// changes: batch amounts, new products and workers, each section shown only when the level changes
// it. The claim finishes the upgrade once per opening.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeCompletePopupBaseBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradeItemBehaviour.h"

namespace Game::Model::Factory {
// A forward declaration is enough because this header only holds a pointer to the model; the code
// that calls it includes the full interface.
class IFactoryModel;
}

namespace Game::Presentation::UI::Popups {

class FactoryUpgradeCompletePopupBehaviour final
    : public Engine::Cloneable<FactoryUpgradeCompletePopupBehaviour,
                               UI::Popup::UpgradeCompletePopupBaseBehaviour<
                                   ::Game::Presentation::Popups::FactoryUpgradeCompletePopupParameters>> {
    using Base = UI::Popup::UpgradeCompletePopupBaseBehaviour<::Game::Presentation::Popups::FactoryUpgradeCompletePopupParameters>;

public:
    FactoryUpgradeCompletePopupBehaviour() = default;
    // Copies the layout Refs only. The model, factory data, id and claimed flag keep their
    // defaults, so a copy holds no state from another opening until its Init runs.
    FactoryUpgradeCompletePopupBehaviour(const FactoryUpgradeCompletePopupBehaviour& other)
        : Cloneable(other), _workersCapacityFromTo(other._workersCapacityFromTo),
          _contentHolderLayout(other._contentHolderLayout), _workersCapacityHolder(other._workersCapacityHolder),
          _newProductHolder(other._newProductHolder), _newProductsLayout(other._newProductsLayout),
          _batchChangeHolder(other._batchChangeHolder), _batchChangeLayout(other._batchChangeLayout),
          _newProducts(other._newProducts), _upgradeItems(other._upgradeItems) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _workersCapacityFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _contentHolderLayout;
    Engine::Ref<Engine::UIRect> _workersCapacityHolder;
    Engine::Ref<Engine::UIRect> _newProductHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _newProductsLayout;
    Engine::Ref<Engine::UIRect> _batchChangeHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _batchChangeLayout;
    // Fixed slots, matched by index with the new level's products; spare ones are hidden.
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _newProducts;
    // Slots for the changed batch amounts, filled in the same way.
    std::vector<Engine::Ref<FactoryUpgradeItemBehaviour>> _upgradeItems;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FactoryUpgradeCompletePopupParameters::PopupId);
    }
    // Has to cover each Ref above, including both vectors; a field added to the copy constructor
    // belongs here too.
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "FactoryUpgradeCompletePopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
    void OnClaimClicked(bool isEnabled) override;

private:
    // Found by Init and not looked up again at the claim; null makes the claim stop without an
    // event.
    Game::Model::Factory::IFactoryModel* _factoryModel = nullptr;
    // Empty until Init finds the factory, and empty again if the model does not know the id.
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    Game::Model::Identifiers::FactoryId _factoryId;
    // Cleared by Init and set by the first accepted tap.
    bool _isClaimed = false;
};

} // namespace Game::Presentation::UI::Popups
