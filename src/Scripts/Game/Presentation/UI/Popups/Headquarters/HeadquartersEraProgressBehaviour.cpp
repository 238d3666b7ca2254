/*
 * Draws the progress through the current era and its year badge, and opens the era pass on a tap.
 * Init draws the bar, sets the flags, stores the current era and connects the button and events. A
 * year change redraws the bar, while closing the era pass over the headquarters updates both the
 * flags and the bar. OnDestroy removes the connections.
 */
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersEraProgressBehaviour.h"

#include <charconv>
#include <string_view>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Era/Definitions/EraDefinitionExtension.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;

// A year or era id read as its year number; a text that is not a whole number counts as 0.
int YearNumber(std::string_view text) {
    // Parsing stops at the first character that is not part of the number, so the end is checked
    // too: "1850a" yields 1850 with no error, but is rejected and counts as 0.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

void HeadquartersEraProgressBehaviour::Init() {
    RefreshEraProgressBar();
    RefreshFlags();
    PresentationServices* services = Support::Services(Context());
    // Stored for OnTap, which passes this era to the era pass.
    if (services != nullptr && services->EraModel != nullptr) _eraId = services->EraModel->GetCurrentEra();
    if (auto* button = _button.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            Engine::Button::ButtonClickedEvent::Listener::Bind<&HeadquartersEraProgressBehaviour::OnTap>(this));
    }
    // Registration happens once, however often Init runs, while the drawing and the button setup
    // above are repeated.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<&HeadquartersEraProgressBehaviour::OnEraYearChanged>();
        RegisterEvent<&HeadquartersEraProgressBehaviour::OnPopupClosed>();
    }
}

void HeadquartersEraProgressBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().RemoveAllListeners();
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&HeadquartersEraProgressBehaviour::OnEraYearChanged>();
    UnregisterEvent<&HeadquartersEraProgressBehaviour::OnPopupClosed>();
}

void HeadquartersEraProgressBehaviour::OnTap() {
    PresentationContext* context = Context();
    if (auto* routines = context != nullptr ? context->AutoPopupManager() : nullptr) routines->OpenEraPass(_eraId);
}

void HeadquartersEraProgressBehaviour::RefreshEraProgressBar() {
    PresentationContext* context = Context();
    PresentationServices* services = Support::Services(context);
    auto* bar = _progressBar.Get();
    if (services == nullptr || services->EraModel == nullptr || services->Definitions == nullptr) return;
    const auto& eras = *services->EraModel;
    auto& definitions = *services->Definitions;
    const auto era = eras.GetCurrentEra();
    const auto next = eras.GetNextEra(era);
    const auto yearId = eras.GetCurrentEraYear();
    const auto year = yearId.HasValue() ? definitions.Find<::Definitions::EraYearDefinition>(yearId.Id()) : nullptr;
    // The badge is set before the test for the bar, so a view without a progress bar still gets
    // its year badge.
    if (auto* badge = _eraBadge.Get(); badge != nullptr && yearId.HasValue()) badge->SetBadge(yearId);
    // The bar's full length is the number of year definitions that belong to the current era.
    const int max = static_cast<int>(
        Game::Model::Era::EraYearDefinitionExtension::GetEraYearDefinitionsByEraId(definitions, era).size());
    if (bar == nullptr) return;
    const auto* eraPass =
        services->GameModel != nullptr ? services->GameModel->GetReadOnly<Game::Model::EraPass::IEraPassModel>() : nullptr;
    // Once all era pass rewards are collected, the year no longer matters: the bar is full and a
    // fixed text replaces the years.
    if (eraPass != nullptr && eraPass->HasCollectedAllRewards()) {
        if (bar->Text) bar->Text->SetText(Support::Translate(context, "GUI070"));
        bar->SetProgressImmediately(1, 1, false);
        return;
    }
    // The text is built as an upper-case label, the current year's name, a slash and the next
    // era's year. A missing year definition leaves its place empty.
    std::string text = System::String::ToUpperInvariant(Support::Translate(context, "GUI210")) + " " +
                       (year != nullptr ? Support::Translate(context, year->NameLocaKey) : std::string()) + " / ";
    const auto nextRow = next.has_value() ? definitions.Find<::Definitions::EraDefinition>(next->Id()) : nullptr;
    // A dash stands in when there is no next era or its definition is not found.
    text += nextRow != nullptr ? Support::Translate(context, nextRow->YearLocaKey) : std::string("-");
    if (bar->Text) bar->Text->SetText(text);
    // The ids serve as numbers here, and their difference is the count of years into the era: era
    // "1850" and year "1853" give 3, so with six year definitions the bar stands at 3 of 6. A
    // missing id counts as 0.
    const int current = YearNumber(yearId.HasValue() ? yearId.Id() : std::string()) - YearNumber(era.HasValue() ? era.Id() : std::string());
    bar->SetProgressImmediately(current, max, false);
}

void HeadquartersEraProgressBehaviour::RefreshFlags() {
    PresentationServices* services = Support::Services(Context());
    const auto* eraPass = services != nullptr && services->GameModel != nullptr
                              ? services->GameModel->GetReadOnly<Game::Model::EraPass::IEraPassModel>()
                              : nullptr;
    // Both flags are worked out from scratch on each call, and one whose model is missing becomes
    // false, so no earlier state lingers.
    _isEraPassCompleted = eraPass != nullptr && eraPass->CanEnterNewEra();
    _isCampaignCompleted = false;
    if (services != nullptr && services->EraModel != nullptr) {
        const auto [points, required] = services->EraModel->GetMapPointProgressInEra(services->EraModel->GetCurrentEra());
        // Reaching the required points exactly is enough to count as completed.
        _isCampaignCompleted = points >= required;
    }
}

void HeadquartersEraProgressBehaviour::TryShowNewEraReminderTooltip() { RefreshFlags(); }

void HeadquartersEraProgressBehaviour::OnEraYearChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent&) {
    RefreshEraProgressBar();
}

void HeadquartersEraProgressBehaviour::OnPopupClosed(const Quarrowe::Common::Popups::PopupEvents::OnPopupClosed& evt) {
    // The event arrives for other popups too, so all but the era pass are ignored, as is any
    // closing while this object is inactive in the scene.
    if (!SceneObject()->ActiveInHierarchy() || evt.PopupId != "era_pass") return;
    PresentationServices* services = Support::Services(Context());
    auto* popups = services != nullptr ? services->NewPopups : nullptr;
    const auto* top = popups != nullptr ? popups->Peek() : nullptr;
    // The view is refreshed only when the headquarters is now the top popup; with another one
    // above it, or none open, nothing is redrawn.
    if (top == nullptr || top->PopupId() != "headquarters") return;
    TryShowNewEraReminderTooltip();
    RefreshEraProgressBar();
}

} // namespace Game::Presentation::UI::Popups
