/*
 * Writes an amount of 1 or more as plain digits, so 250 gives "250", and replaces 0 or less with a
 * translated text. The context is fetched only for the translation, so positive amounts format
 * without one.
 */
#include "Scripts/Utils/CVFormatUtils.h"

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

std::string CVFormatUtils::FormatMaterial(const Game::Model::ValueObjects::Material& material) {
    if (material.Amount >= 1) return std::to_string(material.Amount);
    Game::Presentation::PresentationContext* context =
        NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Localization().Translate("GUI148");
}

} // namespace Quarrowe::Common::Utils
