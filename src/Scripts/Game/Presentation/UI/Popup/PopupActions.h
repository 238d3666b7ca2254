#pragma once
// The few services the building popups reach for on a tap, each doing nothing without its service:
// a translation (the key itself without localization), a UI sprite into an image, a UI sound, a
// floating text at the screen centre, closing every popup, and sending a command through the
// presentation's command entry.
#include <string>
#include <string_view>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popup::PopupActions {

inline std::string Translate(PresentationContext* context, std::string_view key) {
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : std::string(key);
}

// The image shows the UI sprite of that id: the sprite its row of the ui sprites names. An id
// without a row (a data fault, logged) leaves the image without a sprite.
inline void LoadUISprite(PresentationContext* context, Engine::Image* image, const std::string& uiSpriteId) {
    if (context == nullptr || image == nullptr || !context->HasAssets()) return;
    auto* definitions = context->Services().Definitions;
    const auto row = definitions != nullptr ? definitions->Find<::Definitions::UISpriteDefinition>(uiSpriteId) : nullptr;
    if (row == nullptr) Log::Warning("No ui sprite " + uiSpriteId);
    context->Assets().LoadSprite(image, row != nullptr ? row->PreviewSpriteId() : std::string(), false);
}

inline void PlaySound(PresentationContext* context, Game::Model::ValueObjects::UISoundEffects sound) {
    if (context != nullptr && context->Services().GamePopups.PlayUISound) context->Services().GamePopups.PlayUISound(sound);
}

// The translation of the key for that many seconds.
inline void ShowFloatingText(PresentationContext* context, std::string_view key, float seconds) {
    if (context == nullptr || context->Services().Notifications == nullptr) return;
    context->Services().Notifications->ShowFloatingText(Translate(context, key), seconds);
}

inline void CloseAll() { Quarrowe::Common::Popups::PopupManager::Instance().CloseAll(false); }

template <class TInput>
void Process(PresentationContext* context, const TInput& input) {
    if (context != nullptr && context->Services().CommandProcessor != nullptr)
        context->Services().CommandProcessor->Process(input);
}

} // namespace Game::Presentation::UI::Popup::PopupActions
