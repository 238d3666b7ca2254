#pragma once
// The HUD's row of material slots, filled by popups with the currencies they deal in and by
// currencies that fly in without a HUD element of their own. The materials fill the slots from
// the first one without gaps, so the first free slot is the count of placed materials. Each placed
// material shows its warehouse amount and sprite on its slot and flies in with that slot's collect
// configuration; its amount counts up as the HUD counters do (it waits for its own flight).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDNumericButtonStrategy.h"
#include "tsl/ordered_map.h"

namespace Game::Presentation::UI::HUD {

class HUDUniversalPanelManager final
    : public Engine::Cloneable<HUDUniversalPanelManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using MaterialId = Game::Model::Identifiers::MaterialId;
    using UXLibButton = Quarrowe::Common::UxLibrary::UXLibButton;
    using UXLibCollectSystemConfig = Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig;

    HUDUniversalPanelManager() = default;
    // A copy keeps the scene's fields and holds no material.
    HUDUniversalPanelManager(const HUDUniversalPanelManager& other)
        : Cloneable(other), ActionButton(other.ActionButton), MaterialButtons(other.MaterialButtons),
          MaterialCollectConfigs(other.MaterialCollectConfigs), Layout(other.Layout) {}

    // Set on the scene.
    Engine::Ref<UXLibButton> ActionButton;
    // The slots, in order; their number is the panel's capacity.
    std::vector<Engine::Ref<UXLibButton>> MaterialButtons;
    // How a reward flies into each slot, by slot index.
    std::vector<Engine::Ref<UXLibCollectSystemConfig>> MaterialCollectConfigs;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> Layout;

    bool HasEmptyUniversalButton() const noexcept { return _universalPanelComponents.size() != MaterialButtons.size(); }
    int FirstEmptyUniversalButtonIndex() const noexcept { return static_cast<int>(_universalPanelComponents.size()); }
    // The placed materials, slot by slot.
    std::vector<MaterialId> Materials() const;
    bool Contains(const MaterialId& materialId) const { return _universalPanelComponents.contains(materialId); }
    // The strategy of a placed material; null for one not placed.
    HUDNumericButtonStrategy* StrategyOf(const MaterialId& materialId) const;

    // Empties the panel, then places the ids in their order; one given twice is placed once, and
    // one that finds no free slot is left out with a warning.
    void SetMaterials(const std::vector<MaterialId>& materialIds);
    // True at once for a placed id; false with a warning when the panel is full.
    bool TryAddMaterial(const MaterialId& materialId);
    // No material placed, every slot deactivated, the action button hidden.
    void Clear();
    void SetActionButton(Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction onClickAction,
                         const std::string& buttonText, const std::string& buttonSpriteId);
    void HideActionButton();
    void Align();
    // The collect configuration of the slot that holds the material; false for one not placed.
    bool TryGetCollectSystemConfig(const MaterialId& materialId, UXLibCollectSystemConfig*& collectSystemConfig) const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(ActionButton);
        map(MaterialButtons);
        map(MaterialCollectConfigs);
        map(Layout);
    }
    std::string TypeName() const override { return "HUDUniversalPanelManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Component = std::pair<std::shared_ptr<HUDNumericButtonStrategy>, Engine::Ref<UXLibCollectSystemConfig>>;

    void Place(const MaterialId& materialId);
    void OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt);

    tsl::ordered_map<MaterialId, Component> _universalPanelComponents;
};

} // namespace Game::Presentation::UI::HUD
