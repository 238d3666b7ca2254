/*
 * Fills the poster slots from the social poster definitions and binds each slot's button to its
 * link. Init and the language event both lead to InitContent, which sorts the rows, gives one to
 * each slot and hides the slots left over. CleanUp takes back the language registration and the
 * buttons' listeners.
 */
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SocialSettingsTabBehaviour.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Game::Presentation::UI::Popups {

namespace {

// Registering and unregistering both build their delegate here, so the two name the same method
// and object.
System::Delegate<void()> LanguageChangedOf(SocialSettingsTabBehaviour* tab) {
    return System::Delegate<void()>::Bind<&SocialSettingsTabBehaviour::OnLanguageChanged>(tab);
}

} // namespace

void SocialMediaPosterBehaviour::Init(const std::shared_ptr<const ::Definitions::SocialPosterDefinition>& definition) {
    if (definition == nullptr) return;
    PresentationContext* context = Context();
    // Without a context or localization the key itself becomes the text.
    const auto translate = [context](const std::string& key) {
        return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
    };
    if (auto* poster = _socialMediaPoster.Get()) {
        if (poster->Image && context != nullptr && context->HasAssets())
            context->Assets().LoadSprite(poster->Image.Get(), definition->SpriteId, false);
        if (poster->Text) poster->Text->SetText(translate(definition->DescriptionLocaKey));
        if (!poster->SubComponents.empty() && poster->SubComponents.front().Text)
            poster->SubComponents.front().Text->SetText(translate(definition->TitleLocaKey));
    }
    if (auto* button = _button.Get()) {
        // Assigned, not added: a re-translation rebinds the one listener.
        button->SetOnClickAction([url = definition->VisitUrl](bool interactable) {
            if (interactable) Engine::Application::OpenURL(url);
        });
        // A disabled poster still gets its texts and click action; only the button is switched
        // off, and the action also checks the flag it is passed.
        button->SetInteractable(!definition->Disabled);
    }
}

void SocialMediaPosterBehaviour::CleanUp() {
    if (auto* button = _button.Get()) button->RemoveAllListeners();
}

void SocialSettingsTabBehaviour::Init() {
    if (PresentationContext* context = Context()) {
        if (auto* localization = context->LocalizationService()) {
            // Unregistering first keeps a single registration when Init runs again without a
            // CleanUp in between.
            localization->UnregisterLanguageChangedEvent(LanguageChangedOf(this));
            localization->RegisterLanguageChangedEvent(LanguageChangedOf(this));
        }
    }
    InitContent();
}

void SocialSettingsTabBehaviour::OnLanguageChanged() { InitContent(); }

void SocialSettingsTabBehaviour::InitContent() {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // The rows are copied into a local list, so sorting leaves the definitions' own collection in
    // its order.
    std::vector<std::shared_ptr<const ::Definitions::SocialPosterDefinition>> rows;
    if (definitions != nullptr) {
        if (const auto all = definitions->Get<::Definitions::SocialPosterDefinition>()) rows.assign(all->begin(), all->end());
    }
    // Stable, so rows with equal Order keep their relative places on every refill: orders 2, 1, 1
    // become the two 1s as they stood, then the 2.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    for (std::size_t i = 0; i < _socialMediaPosters.size(); ++i) {
        SocialMediaPosterBehaviour* slot = _socialMediaPosters[i].Get();
        if (slot == nullptr) continue;
        // With three slots and two rows the third slot is hidden; rows beyond the number of slots
        // are not shown.
        if (i < rows.size()) {
            slot->Init(rows[i]);
            slot->SceneObject()->SetActive(true);
        } else {
            slot->SceneObject()->SetActive(false);
        }
    }
}

void SocialSettingsTabBehaviour::CleanUp() {
    if (PresentationContext* context = Context()) {
        if (auto* localization = context->LocalizationService()) localization->UnregisterLanguageChangedEvent(LanguageChangedOf(this));
    }
    for (const auto& poster : _socialMediaPosters) {
        if (auto* slot = poster.Get()) slot->CleanUp();
    }
}

} // namespace Game::Presentation::UI::Popups
