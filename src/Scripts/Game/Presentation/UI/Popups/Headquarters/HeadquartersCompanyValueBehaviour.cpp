/*
 * Shows the company's name and its progress in value towards the next company level. Init connects
 * the button and the events and draws both parts; after that a name event redraws the name, and a
 * points or company event redraws the bar. The refresh methods read the models anew on each call,
 * so no company data is cached here. OnDestroy removes the listeners and registrations again.
 */
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersCompanyValueBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/Company/ICompanyModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;

// Gives null when the services or the game model are absent, so callers need to test only the
// returned model.
template <class TModel>
const TModel* ReadOnly(const PresentationServices* services) {
    return services != nullptr && services->GameModel != nullptr ? services->GameModel->GetReadOnly<TModel>() : nullptr;
}

} // namespace

void HeadquartersCompanyValueBehaviour::Init() {
    // Init can run more than once on the same object; the flag keeps the event handlers from being
    // registered a second time, which would refresh the view twice for one event.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<&HeadquartersCompanyValueBehaviour::OnPlayerNameChanged>();
        RegisterEvent<&HeadquartersCompanyValueBehaviour::OnCompanyPointsChanged>();
        RegisterEvent<&HeadquartersCompanyValueBehaviour::OnCompanyChanged>();
    }
    if (auto* button = _button.Get()) {
        // The button has no such flag. Its listeners are cleared and the tap handler is added
        // again, so a repeated Init still leaves one tap handler; listeners added elsewhere are
        // dropped as well.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            Engine::Button::ButtonClickedEvent::Listener::Bind<&HeadquartersCompanyValueBehaviour::OnTap>(this));
    }
    RefreshName();
    RefreshCompanyRank();
}

void HeadquartersCompanyValueBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().RemoveAllListeners();
    // The button is cleaned up in either case, but the events only if Init registered them.
    // Clearing the flag lets a later Init register again.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&HeadquartersCompanyValueBehaviour::OnPlayerNameChanged>();
    UnregisterEvent<&HeadquartersCompanyValueBehaviour::OnCompanyPointsChanged>();
    UnregisterEvent<&HeadquartersCompanyValueBehaviour::OnCompanyChanged>();
}

void HeadquartersCompanyValueBehaviour::OnTap() {
    PresentationServices* services = Support::Services(Context());
    if (auto* popups = services != nullptr ? services->NewPopups : nullptr) popups->Open(CompanyProfilePopupParameters{});
}

void HeadquartersCompanyValueBehaviour::RefreshName() {
    const auto* player = ReadOnly<Game::Model::Player::IPlayerModel>(Support::Services(Context()));
    if (auto* name = _companyNameText.Get(); name != nullptr && player != nullptr) name->SetText(player->GetData().Name);
}

void HeadquartersCompanyValueBehaviour::RefreshCompanyRank() {
    const PresentationServices* services = Support::Services(Context());
    const auto* company = ReadOnly<Game::Model::Company::ICompanyModel>(services);
    auto* bar = _progressBar.Get();
    // The services pointer needs no test of its own: ReadOnly returns a model only when the
    // services exist, so a non-null company proves it.
    if (company == nullptr || bar == nullptr || services->Definitions == nullptr) return;
    auto& definitions = *services->Definitions;
    const std::int32_t value = company->GetData().TotalCompanyValue;
    const auto current = definitions.Find<::Definitions::CompanyLevelDefinition>(company->GetData().Level);
    // The next level is looked up from the current level's threshold. An unknown current level
    // gives no next level either, so the single test below covers both cases and guards the later
    // reads of current.
    const auto next = current != nullptr
                          ? ::Definitions::CompanyLevelExtension::GetNextCompanyLevelDefinition(definitions,
                                                                                               current->MinCompanyValue)
                          : nullptr;
    // With no next level there is no target to measure against: the bar is shown full and the text
    // is the company value alone.
    if (next == nullptr) {
        bar->SetProgressImmediately(1, 1, false);
        if (bar->Text) bar->Text->SetText(Utils::NumberExtensions::ToCV3Format(value));
        return;
    }
    // The bar counts from the current level's threshold, while the text shows absolute values.
    // With thresholds of 1000 and 1500 and a value of 1200, the bar stands at 200 of 500 and the
    // text reads "1200 / 1500".
    bar->SetProgressImmediately(value - current->MinCompanyValue, next->MinCompanyValue - current->MinCompanyValue, false);
    if (bar->Text) bar->Text->SetText(std::to_string(value) + " / " + std::to_string(next->MinCompanyValue));
}

void HeadquartersCompanyValueBehaviour::OnPlayerNameChanged(const Game::Model::Player::PlayerEvents::PlayerNameChangedEvent&) {
    RefreshName();
}

void HeadquartersCompanyValueBehaviour::OnCompanyPointsChanged(
    const Game::Model::Company::CompanyEvents::CompanyPointsChangedEvent&) {
    RefreshCompanyRank();
}

void HeadquartersCompanyValueBehaviour::OnCompanyChanged(const Game::Model::Company::CompanyEvents::CompanyChangedEvent&) {
    RefreshCompanyRank();
}

} // namespace Game::Presentation::UI::Popups
