/*
 * Fills a region card from the region's definition and turns a tap on it into navigation. Init
 * stores the region id, sets the name and picture and binds the button; OnCardClicked later reads
 * the stored id back. Init can run again for another region, since it replaces the listener
 * instead of adding one.
 */
#include "Scripts/Game/Presentation/Region/LocationCardBehaviour.h"

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "System/String.h"

namespace Game::Presentation::Region {

// Throws before the stored id or any widget is touched when there is no presentation context. Each
// widget is optional, and an unset reference is skipped.
void LocationCardBehaviour::Init(const Game::Model::Identifiers::RegionId& regionId) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const PresentationServices& services = context->Services();
    _regionId = regionId;
    const auto region = Require(services.Definitions).Get<::Definitions::RegionDefinition>(regionId.Id());
    if (auto* name = _regionName.Get()) {
        // Without a localization provider the raw key is shown, so the card is not left without
        // text.
        name->SetText(services.Localization != nullptr ? services.Localization->Translate(region->NameLocaKey)
                                                       : region->NameLocaKey);
    }
    if (auto* image = _regionImage.Get(); image != nullptr && context->HasAssets()) {
        context->Assets().LoadSprite(image, region->PreviewSpriteId(), false);
    }
    if (auto* button = _cardButton.Get()) {
        // Clearing first keeps a repeated Init from stacking listeners, which would navigate once
        // per Init on a single tap.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&LocationCardBehaviour::OnCardClicked>(this));
    }
}

void LocationCardBehaviour::DeInit() {
    if (auto* button = _cardButton.Get()) button->OnClick().RemoveAllListeners();
}

void LocationCardBehaviour::OnCardClicked() {
    PresentationContext* context = Context();
    if (context == nullptr || !_regionId.HasValue()) return;
    Log::Debug(System::String::Format("location card CLICKED: {0}", _regionId.Id()));
    if (auto* navigator = context->Services().ScreenNavigatorManager)
        navigator->NavigateToRegion(_regionId, true, false, std::nullopt);
}

} // namespace Game::Presentation::Region
