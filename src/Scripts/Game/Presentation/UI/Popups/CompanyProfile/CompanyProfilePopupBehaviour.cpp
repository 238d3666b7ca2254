/*
 * Fills the company profile from the player and company models and keeps it current through three
 * events while the popup is open. Init caches the player model and both cooldowns before anything
 * else, because the edit-button set-ups compute their state from them. Each edit button has a pair
 * of methods: the set-up decides between ready and waiting, and the update runs on a schedule
 * while waiting and hands back to the set-up when the time is over. OnClosed removes the event
 * handlers and both schedules.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupBehaviour.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/Company/ICompanyModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Game::Model::Company::CompanyEvents;
using Game::Model::Player::PlayerEvents;
using Update = System::Delegate<void()>;

// These three helpers build the handlers for both registration and removal, so the removal
// describes the same method and popup as the registration did.
auto NameHandler(CompanyProfilePopupBehaviour* popup) {
    return Quarrowe::Common::MakeHandler<&CompanyProfilePopupBehaviour::OnPlayerNameChanged>(popup);
}
auto LogoHandler(CompanyProfilePopupBehaviour* popup) {
    return Quarrowe::Common::MakeHandler<&CompanyProfilePopupBehaviour::OnCompanyLogoChanged>(popup);
}
auto PointsHandler(CompanyProfilePopupBehaviour* popup) {
    return Quarrowe::Common::MakeHandler<&CompanyProfilePopupBehaviour::OnCompanyPointsChanged>(popup);
}

// Writes to the component's own label and does nothing when the component has none.
void SetText(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, const std::string& text) {
    if (auto* label = component.Text.Get()) label->SetText(text);
}

} // namespace

void CompanyProfilePopupBehaviour::Init() {
    // Player() throws when there is no player model, so opening fails here, before any widget is
    // touched. On a reopen it returns the pointer already cached.
    _playerModel = &Player();
    // Both cooldowns must be read before the set-up calls below; with the default values still in
    // place the buttons would be judged against the wrong waiting time.
    _logoEditCooldown = ReadCooldown(LogoCooldownSetting);
    _nameEditCooldown = ReadCooldown(NameCooldownSetting);
    if (auto* back = _backButton.Get()) back->SceneObject()->SetActive(false);
    Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
        _closeButton, System::Delegate<void()>::FromCallable(this, [this] { CloseSelf(); }));
    // A reopen registers again: the earlier registrations go first, so each handler runs once.
    UnregisterHandlers();
    RegisterEvent<PlayerEvents::PlayerNameChangedEvent>(NameHandler(this));
    RegisterEvent<PlayerEvents::PlayerCompanyLogoChangedEvent>(LogoHandler(this));
    RegisterEvent<CompanyEvents::CompanyPointsChangedEvent>(PointsHandler(this));
    SetUpEditLogoButton();
    SetUpEditNameButton();
    SetCompanyName();
    RefreshCompanyRank();
    SetCompanyTrophies();
}

// Can be called repeatedly: it recomputes the state from the player model and the server clock and
// replaces the click action, keeping no ready flag of its own.
void CompanyProfilePopupBehaviour::SetUpEditLogoButton() {
    auto* button = _editLogoButton.Get();
    if (button == nullptr) return;
    // Ready from the exact moment the cooldown ends. A change at 12:00:00 with 3600 seconds to
    // wait is ready at 13:00:00, and at 12:59:30 it is not. A zero cooldown is ready as soon as
    // the last change is not later than the server time.
    const bool ready = Player().LastTimeCompanyLogoChanged() + _logoEditCooldown <= ServerNow();
    button->SetInteractable(ready);
    SetText(*button, Translate("GUI075"));
    button->RemoveAllListeners();
    // The click action holds a reference and looks the popup up when pressed, so it does nothing
    // if the reference no longer leads to one.
    Engine::Ref<CompanyProfilePopupBehaviour> self(this);
    button->SetOnClickAction([self](bool interactable) {
        if (auto* popup = self.Get()) popup->OnEditLogoClicked(interactable);
    });
    // Only a waiting button needs the tick, which replaces the normal caption set above with the
    // remaining time.
    if (!ready) Schedule(Update::Bind<&CompanyProfilePopupBehaviour::UpdateEditLogoButton>(this), 0.0, 1.0);
}

// One tick of the countdown. The remaining time is computed afresh from the server clock instead
// of being counted down, so a delayed tick does not make it drift.
void CompanyProfilePopupBehaviour::UpdateEditLogoButton() {
    const System::TimeSpan remaining = Player().LastTimeCompanyLogoChanged() + _logoEditCooldown - ServerNow();
    if (auto* button = _editLogoButton.Get()) SetText(*button, ::Utils::TimeSpanUtils::ToAutoFormattedString(remaining));
    // The same limit as in the set-up, seen from the other side: remaining of zero or less means
    // ready. The schedule is dropped before the set-up runs, because the set-up may add a new one;
    // it also puts the normal caption back.
    if (remaining <= System::TimeSpan::Zero) {
        Unschedule(Update::Bind<&CompanyProfilePopupBehaviour::UpdateEditLogoButton>(this));
        SetUpEditLogoButton();
    }
}

// Follows the logo button's pattern, but swaps parts instead of captions: the icon shows when
// editing is possible, the label with the remaining time when it is not.
void CompanyProfilePopupBehaviour::SetUpEditNameButton() {
    auto* button = _editCompanyNameButton.Get();
    if (button == nullptr) return;
    const bool ready = Player().LastTimePlayerNameChanged() + _nameEditCooldown <= ServerNow();
    button->SetInteractable(ready);
    if (auto* icon = button->Image.Get()) icon->SceneObject()->SetActive(ready);
    if (auto* label = button->Text.Get()) label->SceneObject()->SetActive(!ready);
    button->RemoveAllListeners();
    Engine::Ref<CompanyProfilePopupBehaviour> self(this);
    button->SetOnClickAction([self](bool interactable) {
        if (auto* popup = self.Get()) popup->OnEditNameClicked(interactable);
    });
    if (!ready) Schedule(Update::Bind<&CompanyProfilePopupBehaviour::UpdateEditNameButton>(this), 0.0, 1.0);
}

// On the last tick the text written here is already zero or below; the set-up that follows hides
// that label and shows the icon.
void CompanyProfilePopupBehaviour::UpdateEditNameButton() {
    const System::TimeSpan remaining = Player().LastTimePlayerNameChanged() + _nameEditCooldown - ServerNow();
    if (auto* button = _editCompanyNameButton.Get()) {
        SetText(*button, ::Utils::TimeSpanUtils::ToAutoFormattedString(remaining));
    }
    if (remaining <= System::TimeSpan::Zero) {
        Unschedule(Update::Bind<&CompanyProfilePopupBehaviour::UpdateEditNameButton>(this));
        SetUpEditNameButton();
    }
}

void CompanyProfilePopupBehaviour::OnEditLogoClicked(bool interactable) {
    if (!interactable) return;
    // The editor starts from the logo the player model holds at the moment of the click.
    Quarrowe::Common::Popups::PopupManager::Instance().Open(CompanyLogoPopupParameters(Player().GetCompanyLogoData()));
}

void CompanyProfilePopupBehaviour::OnEditNameClicked(bool interactable) {
    if (!interactable) return;
    Quarrowe::Common::Popups::PopupManager::Instance().Open(CompanyNamePopupParameters{});
}

// Also refreshes the edit button, since a changed name moves the time of the last change and can
// start a new cooldown.
void CompanyProfilePopupBehaviour::SetCompanyName() {
    if (auto* name = _companyName.Get()) {
        SetText(*name, Player().GetData().Name);
        // The layout is aligned after the text is set, so that it works with the new name.
        if (auto* layout = name->Layout.Get()) layout->Align();
    }
    SetUpEditNameButton();
}

// Reads everything anew from the company model and the definitions, so it serves both the opening
// and each points event. Missing services or models throw, whereas absent widgets are skipped.
void CompanyProfilePopupBehaviour::RefreshCompanyRank() {
    const PresentationServices* services = GameServices();
    if (services == nullptr || services->GameModel == nullptr || services->Definitions == nullptr) {
        throw System::NullReferenceException("The company profile popup has no game model");
    }
    ::Definitions::GameDefinitions& definitions = *services->Definitions;
    const auto* company = services->GameModel->GetReadOnly<Game::Model::Company::ICompanyModel>();
    if (company == nullptr) throw System::NullReferenceException("The company profile popup has no company model");
    const std::int32_t value = company->GetData().TotalCompanyValue;
    const auto level = definitions.Get<::Definitions::CompanyLevelDefinition>(company->GetData().Level);
    // The next level is looked up from the current level's threshold, not from the company's
    // value; null means there is no higher level.
    const auto next = ::Definitions::CompanyLevelExtension::GetNextCompanyLevelDefinition(definitions, level->MinCompanyValue);
    if (auto* rankName = _rankNameText.Get()) rankName->SetText(Translate(level->NameLocaKey));
    if (auto* rank = _companyRank.Get()) {
        SetText(*rank, Translate("GUI074") + ": " + std::to_string(level->Level) + " / " +
                           std::to_string(::Definitions::CompanyLevelExtension::GetCompanyLevelCount(definitions)));
    }
    auto* bar = _progressBar.Get();
    if (bar == nullptr) return;
    if (next != nullptr) {
        // The bar counts from the current level's threshold while the label shows totals. With
        // thresholds 1000 and 2500 and a value of 1600, the bar stands at 600 of 1500 and the
        // label reads "1600 / 2500".
        bar->SetProgressImmediately(value - level->MinCompanyValue, next->MinCompanyValue - level->MinCompanyValue,
                                    false);
        SetText(*bar, std::to_string(value) + " / " + std::to_string(next->MinCompanyValue));
    } else {
        // At the top level there is no target to divide by, so the bar is shown full as 1 of 1 and
        // the label carries the value alone.
        bar->SetProgressImmediately(1, 1, false);
        SetText(*bar, ::Utils::NumberExtensions::ToCV3Format(value));
    }
}

void CompanyProfilePopupBehaviour::SetCompanyTrophies() {
    auto* holder = _trophyHolder.Get();
    if (holder == nullptr) return;
    Engine::Transform* transform = holder->Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) Engine::Object::Destroy(transform->GetChild(i)->SceneObject());
    holder->Align();
}

void CompanyProfilePopupBehaviour::OnPlayerNameChanged(const PlayerEvents::PlayerNameChangedEvent&) { SetCompanyName(); }

// The logo event restarts the logo cooldown display; SetCompanyName then refreshes the name and
// its edit button too.
void CompanyProfilePopupBehaviour::OnCompanyLogoChanged(const PlayerEvents::PlayerCompanyLogoChangedEvent&) {
    SetUpEditLogoButton();
    SetCompanyName();
}

void CompanyProfilePopupBehaviour::OnCompanyPointsChanged(const CompanyEvents::CompanyPointsChangedEvent&) {
    RefreshCompanyRank();
}

void CompanyProfilePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* back = _backButton.Get()) back->RemoveAllListeners();
    Quarrowe::Common::Utils::SceneObjectUtils::RemoveOnClickListener(_closeButton);
    if (auto* name = _editCompanyNameButton.Get()) name->RemoveAllListeners();
    UnregisterHandlers();
    // Both countdowns are bound to this popup and would otherwise go on ticking after it has
    // closed. Each is dropped whether or not it was running.
    Unschedule(Update::Bind<&CompanyProfilePopupBehaviour::UpdateEditNameButton>(this));
    Unschedule(Update::Bind<&CompanyProfilePopupBehaviour::UpdateEditLogoButton>(this));
}

// Shared by Init and OnClosed; an event registered in Init needs its counterpart here, or its
// handler would outlive the popup's closing.
void CompanyProfilePopupBehaviour::UnregisterHandlers() {
    UnregisterEvent<PlayerEvents::PlayerNameChangedEvent>(NameHandler(this));
    UnregisterEvent<PlayerEvents::PlayerCompanyLogoChangedEvent>(LogoHandler(this));
    UnregisterEvent<CompanyEvents::CompanyPointsChangedEvent>(PointsHandler(this));
}

const PresentationServices* CompanyProfilePopupBehaviour::GameServices() const {
    PresentationContext* context = Base::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

// Before Init has stored the pointer this looks the model up on every call; afterwards it returns
// the stored one. Callers get a valid reference or an exception, never null.
const Game::Model::Player::IPlayerModel& CompanyProfilePopupBehaviour::Player() const {
    if (_playerModel != nullptr) return *_playerModel;
    const PresentationServices* services = GameServices();
    const auto* player = services != nullptr && services->GameModel != nullptr
                             ? services->GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>()
                             : nullptr;
    if (player == nullptr) throw System::NullReferenceException("The company profile popup has no player model");
    return *player;
}

System::DateTime CompanyProfilePopupBehaviour::ServerNow() const {
    const PresentationServices* services = GameServices();
    if (services == nullptr) throw System::NullReferenceException("The company profile popup has no server time");
    return services->ServerNow();
}

// Turns the setting's text into seconds: "3600" gives one hour. Without definitions the result is
// zero, which leaves no waiting time.
System::TimeSpan CompanyProfilePopupBehaviour::ReadCooldown(const char* key) const {
    const PresentationServices* services = GameServices();
    if (services == nullptr || services->Definitions == nullptr) return System::TimeSpan::Zero;
    // The row is held while its text is read.
    const auto setting = ::Definitions::DefinitionExtensions::GetSetting(*services->Definitions, SettingsModule, key);
    const std::string& text = setting->Value;
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one finite number. "60s" stops before the end, " 60" fails because
    // from_chars skips no leading spaces, and "inf" parses but is not finite; all of them count as
    // zero.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
        return System::TimeSpan::Zero;
    }
    return System::TimeSpan::FromSeconds(seconds);
}

std::string CompanyProfilePopupBehaviour::Translate(const std::string& key) const {
    PresentationContext* context = Base::Context();
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

} // namespace Game::Presentation::UI::Popups
