/*
 * Fills one tile with a material's sprite and its amounts before and after a level change. The
 * parts fail separately: without an image, assets or a known material the sprite is skipped,
 * without a factory model the amounts stay unscaled, and without a text row nothing is written.
 */
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradeItemBehaviour.h"

#include <vector>

#include "Engine/UI/TextComponent.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

void FactoryUpgradeItemBehaviour::Init(const Game::Model::Identifiers::FactoryId& factoryId,
                                       const ::Definitions::FactoryLevelDiffData::AmountData& factoryAmountData) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    auto& services = context->Services();
    if (_itemImage && services.Definitions != nullptr && context->HasAssets() &&
        services.Definitions->Has<::Definitions::MaterialDefinition>(factoryAmountData.DefinitionId.Id())) {
        const auto material = services.Definitions->Get<::Definitions::MaterialDefinition>(factoryAmountData.DefinitionId.Id());
        context->Assets().LoadSprite(_itemImage.Get(), material->PreviewSpriteId(), false);
    }
    // Working copies, because factoryAmountData is const and the scaling below has to alter the
    // numbers that are shown.
    std::int32_t from = factoryAmountData.From;
    std::int32_t to = factoryAmountData.To;
    const auto* factories = services.GameModel != nullptr
                                ? services.GameModel->GetReadOnly<Game::Model::Factory::IFactoryModel>()
                                : nullptr;
    if (factories != nullptr) {
        // The scaling call also takes a list of price items; a tile has none, so an empty list is
        // passed and its content is not read afterwards.
        std::vector<Game::Model::ValueObjects::Item> noPrice;
        factories->ApplyEventFactoryScalingCoef(factoryId, from, noPrice);
        factories->ApplyEventFactoryScalingCoef(factoryId, to, noPrice);
    }
    auto* row = _fromToProgress.Get();
    if (row == nullptr) return;
    // Slot 0 takes the old amount and slot 1 the new one. Each size is checked first, so a row
    // with a single slot still shows the old amount.
    if (row->SubComponents.size() > 0)
        if (auto* text = row->SubComponents[0].Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(from));
    if (row->SubComponents.size() > 1)
        if (auto* text = row->SubComponents[1].Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(to));
}

} // namespace Game::Presentation::UI::Popups
