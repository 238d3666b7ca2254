/*
 * Starts a routine that blanks the loading label, polls until the key has a translation, then
 * writes the text and aligns the layout. _localizedString is both the text to show and the loop's
 * condition.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/PreloaderSliderLocalization.h"

#include "Engine/Routine.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Quarrowe::Common::Localization::LocalizationProvider;

// The key itself while no localization is active yet.
std::string TranslateDefaultKey() {
    // Returning the key keeps the caller's loop going, since it compares against the same key.
    if (LocalizationProvider::GetActiveInstance() == nullptr) return PreloaderSliderLocalization::DefaultKey;
    return LocalizationProvider::Translate(PreloaderSliderLocalization::DefaultKey);
}

Engine::Routine ShowLoadingText(PreloaderSliderLocalization* self) {
    if (Engine::TextComponent* text = self->_loadingText.Get()) text->SetText({});
    while (self->_localizedString == PreloaderSliderLocalization::DefaultKey) {
        self->_localizedString = TranslateDefaultKey();
        // Also waited after a successful translation, so the text appears one interval later.
        co_await Engine::WaitForSeconds{PreloaderSliderLocalization::PollSeconds};
    }
    if (Engine::TextComponent* text = self->_loadingText.Get()) text->SetText(self->_localizedString);
    if (auto* layout = self->_layout.Get()) layout->Align();
}
} // namespace

void PreloaderSliderLocalization::Start() { Engine::StartRoutine(this, ShowLoadingText(this)); }

} // namespace Game::Presentation::SharedWidgets
