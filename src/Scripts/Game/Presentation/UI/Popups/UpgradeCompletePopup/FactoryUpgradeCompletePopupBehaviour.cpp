/*
 * Fills the factory popup from the definitions at opening and carries out its claim. Init stores
 * the factory id and the model pointer, then compares the factory's level row with the row one
 * level above. The new row's Diff decides which of the batch, product and worker sections appear.
 * OnClaimClicked later uses the stored id and model, so it depends on Init having run.
 */
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FactoryUpgradeCompletePopupBehaviour.h"

#include "Engine/UI/TextComponent.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

void SetActive(const Engine::Ref<Engine::UIRect>& rect, bool active) {
    if (auto* holder = rect.Get()) holder->SceneObject()->SetActive(active);
}

} // namespace

void FactoryUpgradeCompletePopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_workersCapacityFromTo);
    map(_contentHolderLayout);
    map(_workersCapacityHolder);
    map(_newProductHolder);
    map(_newProductsLayout);
    map(_batchChangeHolder);
    map(_batchChangeLayout);
    map(_newProducts);
    map(_upgradeItems);
}

void FactoryUpgradeCompletePopupBehaviour::Init() {
    // Without this reset, a second opening of the same instance would ignore its claim.
    _isClaimed = false;
    _factoryId = Parameters().FactoryId;
    PresentationContext* context = Base::Context();
    // Bound before the returns below, so the claim works even when the definitions are missing, as
    // long as the model was found.
    if (auto* button = _actionButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<FactoryUpgradeCompletePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClaimClicked(isEnabled);
        });
    }
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    _factoryModel = models != nullptr ? models->GetReadOnly<Game::Model::Factory::IFactoryModel>() : nullptr;
    if (_factoryModel == nullptr || definitions == nullptr) return;
    _factoryData = _factoryModel->GetFactory(_factoryId);
    // The empty check comes first because the Has call dereferences the optional.
    if (!_factoryData || !definitions->Has<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())) return;
    const auto current = definitions->Get<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id());
    // The next row is found by factory definition and level number: a factory at level 4 asks for
    // level 5, and a null answer means there is none.
    const auto next = ::Definitions::FactoryDefinitionExtension::GetFactoryLevelDefinition(
        *definitions, _factoryData->DefinitionId, current->Level + 1);
    if (auto* header = _headerText.Get();
        header != nullptr && definitions->Has<::Definitions::FactoryDefinition>(_factoryData->DefinitionId.Id())) {
        header->SetText(Actions::Translate(
            context, definitions->Get<::Definitions::FactoryDefinition>(_factoryData->DefinitionId.Id())->NameLocaKey));
    }
    // Without a next level row no upgrade is pending: only the header is written.
    if (next == nullptr) return;
    SetLevelFromTo(current->Level, next->Level);
    const auto& diff = next->Diff();

    // Hidden first, so a level without batch changes does not keep the section from an earlier
    // state.
    SetActive(_batchChangeHolder, false);
    if (!diff.Amounts.empty()) {
        SetActive(_batchChangeHolder, true);
        // Runs over the slots, not the amounts. With 3 slots and 2 amounts, slots 0 and 1 are
        // filled and slot 2 is hidden; amounts beyond the last slot are not shown.
        for (std::size_t i = 0; i < _upgradeItems.size(); ++i) {
            auto* item = _upgradeItems[i].Get();
            if (item == nullptr) continue;
            const bool shown = i < diff.Amounts.size();
            if (shown) item->Init(next->FactoryId(), diff.Amounts[i]);
            item->SceneObject()->SetActive(shown);
        }
        if (auto* layout = _batchChangeLayout.Get()) layout->Align();
    }

    SetActive(_newProductHolder, false);
    if (!diff.Products.empty()) {
        SetActive(_newProductHolder, true);
        for (std::size_t i = 0; i < _newProducts.size(); ++i) {
            auto* product = _newProducts[i].Get();
            if (product == nullptr) continue;
            // The index test must come first, as it guards the read of Products[i]. An unknown
            // material hides its slot, and later products keep their own positions.
            const bool shown = i < diff.Products.size() &&
                               definitions->Has<::Definitions::MaterialDefinition>(diff.Products[i].DefinitionId.Id());
            if (shown) {
                const auto material = definitions->Get<::Definitions::MaterialDefinition>(diff.Products[i].DefinitionId.Id());
                // The context cannot be null here: the definitions came from it, and Init has
                // returned if they were null.
                if (product->Image && context->HasAssets())
                    context->Assets().LoadSprite(product->Image.Get(), material->PreviewSpriteId(), false);
                if (auto* text = product->Text.Get()) text->SetText(Actions::Translate(context, material->NameLocaKey));
            }
            product->SceneObject()->SetActive(shown);
        }
        if (auto* layout = _newProductsLayout.Get()) layout->Align();
    }

    // Workers is optional; its From and To may be read only in the other branch.
    if (!diff.Workers.has_value()) {
        SetActive(_workersCapacityHolder, false);
    } else {
        SetActive(_workersCapacityHolder, true);
        SetFromTo(_workersCapacityFromTo.Get(), NumberExtensions::ToCV3Format(diff.Workers->From),
                  NumberExtensions::ToCV3Format(diff.Workers->To) + " " + Actions::Translate(context, "GUI046"));
    }
    // The outer layout comes last, after the sections inside it have been switched and aligned.
    if (auto* layout = _contentHolderLayout.Get()) layout->Align();
}

void FactoryUpgradeCompletePopupBehaviour::OnClose() {
    Base::OnClose();
    if (auto* button = _actionButton.Get()) button->RemoveAllListeners();
}

void FactoryUpgradeCompletePopupBehaviour::OnClaimClicked(bool isEnabled) {
    if (!isEnabled || _isClaimed) return;
    // Set before any work, so a repeated tap cannot finish the upgrade twice.
    _isClaimed = true;
    if (_factoryModel == nullptr) return;
    _factoryModel->FinishUpgrade(_factoryId);
    // Raised after the model call, so listeners see the factory after FinishUpgrade has run.
    TriggerEvent(Trainyard::Buildings::FactoryEvents::FactoryUpgradeClaimedEvent{_factoryId});
    Actions::PlaySound(Base::Context(), Game::Model::ValueObjects::UISoundEffects::ui_build_claim);
    this->CloseSelf();
}

} // namespace Game::Presentation::UI::Popups
