/*
 * Fills one item tile in two steps: a generic fill of icon and amount for whatever item comes in,
 * then details looked up in the material definitions. Fill serves SetItem and SetItemView alike;
 * SetItemInternal follows it only in the SetItem overloads, so the name, state and last layout
 * pass land on top of the generic view. A missing reference, context or definition ends or skips a
 * step, so a partly wired template still shows what it can.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

#include <string_view>
#include <utility>

#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::SharedWidgets {

using Game::Model::Identifiers::UISpriteId;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

Engine::Image* MaterialItemComponentBehaviour::Image() const noexcept {
    const UXLibBasicComponent* tile = _itemComponent.Get();
    return tile != nullptr ? tile->Image.Get() : nullptr;
}

Engine::TextComponent* MaterialItemComponentBehaviour::AmountText() const noexcept {
    const UXLibBasicComponent* tile = _itemComponent.Get();
    return tile != nullptr ? tile->Text.Get() : nullptr;
}

void MaterialItemComponentBehaviour::Fill(const Game::Model::ValueObjects::Item& item, bool align) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    AssetManager* assets = context->AssetManager();
    // Both sides are compared as IAssetManager pointers, so LoadItem is used only when the
    // context's asset service is this very asset manager object; another service takes the path
    // below.
    if (assets != nullptr && context->HasAssets() && &context->Assets() == static_cast<IAssetManager*>(assets)) {
        assets->LoadItem(_itemComponent.Get(), item, align);
        return;
    }
    // A context lent another asset service than the asset manager: its icon, and the amount as is.
    if (context->HasAssets() && Image() != nullptr) {
        // LoadSprite needs this argument, but nothing here reads it afterwards.
        ItemVisualData visual;
        context->Assets().LoadSprite(Image(), item, visual);
    }
    // Runs even when the context has no assets, so the amount can appear without an icon.
    if (Engine::TextComponent* text = AmountText()) text->SetText(item.GetItemAmountText());
}

void MaterialItemComponentBehaviour::SetItem(const Game::Model::ValueObjects::Item& item) {
    Fill(item, true);
    SetItemInternal(item);
}

void MaterialItemComponentBehaviour::SetItemView(const Game::Model::ValueObjects::Item& item) {
    // A reused tile may still show the descriptor of an earlier consumable, and SetItemInternal,
    // which would update it, is not called on this path.
    SetConsumableDescriptorActive(false);
    Fill(item, false);
}

void MaterialItemComponentBehaviour::SetItem(const Game::Model::ValueObjects::Item& item,
                                             const std::string& overrideSprite) {
    Fill(item, true);
    // Requested after Fill, which also sets the icon; in the other order the item's own sprite
    // would be requested last.
    if (PresentationContext* context = Context(); context != nullptr && context->HasAssets() && Image() != nullptr)
        context->Assets().LoadSprite(Image(), overrideSprite, false);
    SetItemInternal(item);
}

UISpriteId MaterialItemComponentBehaviour::GetConsumableIcon(const Game::Model::Identifiers::MaterialId& materialId) {
    // The first prefix that matches wins: an id "workers_10" gives Workers, while "big_workers"
    // matches none and gets the default. A longer prefix that begins with one of these must stand
    // before it, or it is never reached.
    static const std::pair<std::string_view, const UISpriteId*> Prefixes[] = {
        {"fuel_tank", &::Definitions::UISpriteIds::FuelConsumable},
        {"durability", &::Definitions::UISpriteIds::RepairKitConsumable},
        {"workers", &::Definitions::UISpriteIds::Workers},
        {"passengers", &::Definitions::UISpriteIds::Passengers},
    };
    const std::string& id = materialId.Id();
    for (const auto& [prefix, sprite] : Prefixes) {
        if (std::string_view(id).starts_with(prefix)) return *sprite;
    }
    return ::Definitions::UISpriteIds::DefaultConsumable;
}

void MaterialItemComponentBehaviour::SetConsumableDescriptorActive(bool active) {
    if (UXLibBasicComponent* descriptor = _consumableDescriptorComponent.Get()) descriptor->SceneObject()->SetActive(active);
}

void MaterialItemComponentBehaviour::SetItemInternal(const Game::Model::ValueObjects::Item& item) {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Definitions() : nullptr;
    if (definitions == nullptr) return;
    // Only materials have details; an item of another kind keeps the asset manager's view.
    const auto material = definitions->Find<::Definitions::MaterialDefinition>(item.Value);
    if (material == nullptr) return;
    UXLibBasicComponent* tile = _itemComponent.Get();
    // The name label sits at index 1, so at least two sub components are needed; with fewer the
    // name is skipped and the rest still runs.
    if (tile != nullptr && tile->SubComponents.size() > 1) {
        if (Engine::TextComponent* name = tile->SubComponents[1].Text.Get())
            name->SetText(Quarrowe::Common::Localization::LocalizationProvider::Translate(material->NameLocaKey));
    }
    const bool consumable = material->MaterialType() == ::Definitions::MaterialTypeEnum::consumable;
    if (consumable) {
        // The descriptor gets its text and icon before the block below, so when that block
        // activates it, this item's content has already been set.
        if (UXLibBasicComponent* descriptor = _consumableDescriptorComponent.Get()) {
            const Game::Model::Identifiers::MaterialId materialId(item.Value);
            if (Engine::TextComponent* text = descriptor->Text.Get()) {
                text->SetText(::Utils::NumberExtensions::ToCV3Format(
                    ::Definitions::MaterialDefinitionExtension::GetConsumableDefinitionAmountByMaterialId(*definitions,
                                                                                                        materialId)));
            }
            if (AssetManager* assets = context->AssetManager())
                assets->LoadSprite(descriptor->Image.Get(), GetConsumableIcon(materialId), false);
            if (auto* layout = descriptor->Layout.Get()) layout->Align();
        }
    }
    // Runs for both kinds of material, as a tile reused for a plain one must also leave the
    // consumable view. With a state manager the descriptor's own active flag is not touched here.
    if (Quarrowe::Common::UxLibrary::UXLibUIStateManager* states = _stateManager.Get()) {
        states->ChangeStateTo(consumable ? ConsumableState : MaterialState);
    } else {
        SetConsumableDescriptorActive(consumable);
    }
    // Aligned last, because the name and the state set above can change what the layout has to
    // place.
    if (tile != nullptr) {
        if (auto* layout = tile->Layout.Get()) layout->Align();
    }
}

} // namespace Game::Presentation::SharedWidgets
