/*
 * Routes a tap on a material to the popup its definition asks for, and opens web pages and the
 * support system through the backend. Nothing is kept between calls: each operation takes the
 * services record from its caller and uses only the services its path needs.
 */
#include "Scripts/Game/Presentation/PresentationExtensions.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"

namespace Game::Presentation {

using ::Definitions::MaterialPopupAction;

void PresentationExtensions::OnMaterialClicked(const PresentationServices& context,
                                               const Game::Model::Identifiers::MaterialId& materialId,
                                               bool openFromWarehouse) {
    const auto definition = Require(context.Definitions).Get<::Definitions::MaterialDefinition>(materialId.Id());
    switch (definition->PopupAction()) {
    case MaterialPopupAction::no_action: return;
    case MaterialPopupAction::material_popup:
        Require(context.NewPopups).Open(Popups::MaterialPopupParameters{materialId, openFromWarehouse});
        return;
    case MaterialPopupAction::market:
        // The typed action only selects the market; the category comes from the raw action text,
        // so materials sharing this case can open different categories.
        Require(context.NewPopups)
            .Open(Popups::MarketPopupParameters{Game::Model::Identifiers::MarketCategoryId(definition->PopupActionRaw),
                                                Require(context.ShopCategories).GetDefaultCategories()});
        return;
    }
}

void PresentationExtensions::OpenUrl(const PresentationServices& context, const std::string& urlKey) {
    const std::string url = Require(context.Backend).GetUrl(urlKey);
    // An empty URL is dropped here, so the platform opener is not called for it.
    if (!url.empty()) Engine::Application::OpenURL(url);
}

void PresentationExtensions::OpenSupport(const PresentationServices& context,
                                         const Quarrowe::Common::Backend::NameValuePairs& parameters) {
    Require(context.Backend).OpenSupport(parameters);
}

} // namespace Game::Presentation
