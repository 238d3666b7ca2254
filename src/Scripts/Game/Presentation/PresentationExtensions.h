#pragma once
// Stateless operations that many popups and widgets share: the tap on a material icon, opening a
// configured web page or the support system, and showing a tooltip.
#include <string>
#include <typeinfo>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation {

struct PresentationExtensions {
    PresentationExtensions() = delete;

    // By the material's popup action: nothing, the material popup (with the warehouse flag), or
    // the market on the category the action's text names.
    static void OnMaterialClicked(const PresentationServices& context,
                                  const Game::Model::Identifiers::MaterialId& materialId, bool openFromWarehouse);
    // The backend's URL for the key, opened by the platform's URL opener (which opens only http and
    // https); nothing for a key the backend does not know.
    static void OpenUrl(const PresentationServices& context, const std::string& urlKey);
    // The support system with these key/value pairs (each value escaped in the query).
    static void OpenSupport(const PresentationServices& context,
                            const Quarrowe::Common::Backend::NameValuePairs& parameters);

    // The tooltip manager's tooltip of class T; null when it shows none of that class.
    template <class T>
    static T* ShowTooltip(const PresentationServices& context, Engine::UIRect* target, Managers::TooltipTypeId typeId,
                          Managers::TooltipLocation location) {
        return dynamic_cast<T*>(Require(context.TooltipManager).ShowTooltip(typeid(T), target, typeId, location));
    }
};

} // namespace Game::Presentation
