/*
 * Fills the badge and the ribbon of an offer card and picks their background through a state
 * manager. Both setters first decide whether there is anything to show and, if not, only switch to
 * the deactivated state, leaving the old texts in place. Each reference is checked before use, so
 * a template lacking one still gets the rest.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/BadgeUIManager.h"

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

namespace {

using Quarrowe::Common::UxLibrary::UXLibSubComponent;

void SetShown(UXLibSubComponent& sub, bool shown) {
    if (Engine::UIRect* holder = sub.MainHolder.Get())
        if (Engine::SceneObject* object = holder->SceneObject()) object->SetActive(shown);
}

void SetText(UXLibSubComponent& sub, const std::string& text) {
    if (Engine::TextComponent* component = sub.Text.Get()) component->SetText(text);
}

// Falls back to the key itself when there is no context or no localization yet.
std::string Translate(const std::string& key) {
    PresentationContext* context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

} // namespace

void BadgeUIManager::SetBadge(const std::string& badgeNumber, const std::string& badgeLocaKey,
                              const std::string& badgeState) {
    auto* states = StateManager.Get();
    if (badgeNumber.empty() && badgeLocaKey.empty()) {
        if (states != nullptr) states->ChangeStateTo(Deactivated);
        return;
    }
    if (states != nullptr) states->ChangeStateTo(badgeState);
    auto* badge = BadgeText.Get();
    if (badge == nullptr) return;
    auto& subs = badge->SubComponents;
    // Hides both texts first, so a badge that showed a number and a word does not keep the word
    // when the next call brings only a number.
    for (std::size_t i = 0; i < subs.size() && i < 2; ++i) SetShown(subs[i], false);
    if (!badgeNumber.empty() && !subs.empty()) {
        SetText(subs[0], badgeNumber);
        SetShown(subs[0], true);
        if (badgeLocaKey.empty()) {
            if (auto* layout = badge->Layout.Get()) layout->Align();
            return;
        }
    }
    if (!badgeLocaKey.empty() && subs.size() > 1) {
        SetText(subs[1], Translate(badgeLocaKey));
        SetShown(subs[1], true);
    }
    // Aligned last, once the texts and the visibility of both parts are settled.
    if (auto* layout = badge->Layout.Get()) layout->Align();
}

// Unlike the badge, a ribbon also needs a state name: a text with an empty state deactivates it.
void RibbonsUIManager::SetRibbon(const std::string& text, const std::string& ribbonState) {
    auto* states = StateManager.Get();
    if (text.empty() || ribbonState.empty()) {
        if (states != nullptr) states->ChangeStateTo(Deactivated);
        return;
    }
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Log, "*** " + ribbonState);
    if (states != nullptr) states->ChangeStateTo(ribbonState);
    if (Engine::TextComponent* ribbon = RibbonText.Get()) ribbon->SetText(text);
}

} // namespace Game::Presentation::SharedWidgets
