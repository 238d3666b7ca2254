#pragma once
// One tile of a reward or offer list: the asset manager fills the material's icon and amount, the
// tile adds the material's name and, for a consumable, a descriptor with the consumable's own icon
// and what one unit gives. An item whose value names no material definition gets the asset
// manager's view alone.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class MaterialItemComponentBehaviour
    : public Engine::Cloneable<MaterialItemComponentBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* MaterialState = "Material";
    static constexpr const char* ConsumableState = "Consumable";

    MaterialItemComponentBehaviour() = default;
    MaterialItemComponentBehaviour(const MaterialItemComponentBehaviour&) = default;

    // Set on the template: the tile (Image the icon, Text the amount, SubComponents[1].Text the
    // name, optional Layout) and the consumable descriptor (Image, Text, Layout). The state
    // manager is optional; without it the descriptor is shown or hidden.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _itemComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _consumableDescriptorComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    Quarrowe::Common::UxLibrary::UXLibBasicComponent* ItemComponent() const noexcept { return _itemComponent.Get(); }
    Quarrowe::Common::UxLibrary::UXLibBasicComponent* ConsumableDescriptorComponent() const noexcept {
        return _consumableDescriptorComponent.Get();
    }
    // The tile's icon and amount label; null when the template has none.
    Engine::Image* Image() const noexcept;
    Engine::TextComponent* AmountText() const noexcept;

    void SetItem(const Game::Model::ValueObjects::Item& item);
    // As SetItem, then the icon is the sprite of that id.
    void SetItem(const Game::Model::ValueObjects::Item& item, const std::string& overrideSprite);
    // The descriptor icon of a consumable by the beginning of its id (fuel, repair kit, workers,
    // passengers), else the default consumable icon.
    static Game::Model::Identifiers::UISpriteId GetConsumableIcon(const Game::Model::Identifiers::MaterialId& materialId);
    // The asset manager's generic view of any item (a locomotive's, a pass's picture and name)
    // without the material details: the descriptor hidden, name and state left as they were.
    void SetItemView(const Game::Model::ValueObjects::Item& item);
    // Shows or hides the descriptor alone (name and state are left as they are).
    void SetConsumableDescriptorActive(bool active);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_itemComponent);
        map(_consumableDescriptorComponent);
        map(_stateManager);
    }
    std::string TypeName() const override { return "MaterialItemComponentBehaviour"; }

private:
    // The asset manager's fill of the tile for the item (icon and amount or name).
    void Fill(const Game::Model::ValueObjects::Item& item, bool align);
    void SetItemInternal(const Game::Model::ValueObjects::Item& item);
};

} // namespace Game::Presentation::SharedWidgets
