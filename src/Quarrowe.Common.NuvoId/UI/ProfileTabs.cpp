/*
 * Shows the session's profile and avatar, and lets the player edit newsletter choices through a
 * row of pooled switches. Both tabs read the session through the shared context and, when data
 * from the configuration is not there yet, subscribe to its loaded event and try again. A switch
 * click flips the switch and raises its event; the newsletter tab then writes the change into the
 * session's profile at once. The account service receives it later, when the player confirms.
 */
#include "Quarrowe.Common.NuvoId/UI/ProfileTabs.h"

#include "Engine/Clipboard.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "System/String.h"

namespace Quarrowe::Common::NuvoId::UI {

namespace {
using Utils::SceneObjectUtils;
// Each call builds a new delegate. Removing a handler with a second one works because delegates
// with the same method and target count as equal.
template <auto M, class C>
System::Delegate<void()> Call(C* target) {
    return System::Delegate<void()>::Bind<M>(target);
}
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void AvatarView::LoadImage() {
    // The request needs a URL, a visible view, a client and an image. If one is missing the URL
    // stays stored, and the next enable tries again.
    if (_url.empty() || !SceneObject()->ActiveInHierarchy() || _api == nullptr || !_avatarImage) return;
    System::Forget(SimpleSpriteCache::LoadSpriteRoutine(*_api, _avatarImage, _url));
}

void CharacterColorView::Init(std::string id, const Engine::Color& color,
                              std::function<void(const std::string&, const Engine::Color&)> onClicked) {
    if (_image) _image->SetColor(color);
    _id = std::move(id);
    _onClicked = std::move(onClicked);
    SceneObjectUtils::SetOnClickListener(_button, Call<&CharacterColorView::OnClick>(this));
}

void CharacterColorView::OnClick() {
    // The colour is read back from the image, so a later tint of the image is what the listener
    // receives. Without an image it gets opaque white.
    if (_onClicked) _onClicked(_id, _image ? _image->Color() : Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
}

void PlayerProfileTab::Init() {
    SceneObjectUtils::SetOnClickListener(_copyButton, Call<&PlayerProfileTab::OnCopy>(this));
    SceneObjectUtils::SetOnClickListener(_accountSettingsButton, Call<&PlayerProfileTab::OnAccountSettings>(this));
}

void PlayerProfileTab::OnCopy() {
    if (!Context || !Context->Login().Profile()) return;
    // A profile without an e-mail puts an empty text on the clipboard.
    Engine::Clipboard::SetSystemCopyBuffer(Context->Login().Profile()->Email.value_or(""));
}

void PlayerProfileTab::OnAccountSettings() {
    if (Context) Context->OpenWebAuthorizedUrlForCgaProfile();
}

// The e-mail comes from the session profile, the user name from the account data parsed out of it,
// so one can be present without the other. Missing values are written as empty text, which clears
// what an earlier show left behind.
void PlayerProfileTab::OnShow() {
    if (!Context) return;
    const auto& profile = Context->Login().Profile();
    if (_nuvoIdText) _nuvoIdText->SetText(profile ? profile->Email.value_or("") : "");
    const std::optional<Backend::NuvoIdProfile> account =
        profile ? Backend::NuvoIdProfile::From(*profile) : std::nullopt;
    if (_nameText) _nameText->SetText(account ? account->Username.value_or("") : "");
    SetAvatar();
    // Forced after the texts are set, so that the layout is measured with their new lengths.
    if (_sizeFitter) _sizeFitter->ForceRebuild();
}

// Serves both as a step of OnShow and as the handler for the loaded configuration. It unsubscribes
// first and subscribes again only while no URL is known: two shows without a URL leave one
// subscription, and a found URL leaves none.
void PlayerProfileTab::SetAvatar() {
    if (!Context) return;
    Context->OnConfigLoaded -= Call<&PlayerProfileTab::SetAvatar>(this);
    const std::optional<std::string> url = Context->GetAvatarURL(true);
    if (url && !url->empty()) {
        if (_avatarView) {
            // The client must be set before Init, which starts the download at once and would
            // return early without it.
            _avatarView->_api = &Context->Login().NuvoId();
            _avatarView->Init(*url);
        }
        return;
    }
    Context->OnConfigLoaded += Call<&PlayerProfileTab::SetAvatar>(this);
}

// Prepares a fresh or reused switch without raising OnStateChanged, so filling the list does not
// count as an edit.
void SwitchButtonBehaviour::Init(std::string category, const std::string& text, bool isAllowed) {
    Category = std::move(category);
    IsAllowed = isAllowed;
    if (_descriptionText) _descriptionText->SetText(text);
    SetEnabled(true);
    UpdateVisuals();
}

void SwitchButtonBehaviour::SetEnabled(bool enabled) {
    IsEnabled = enabled;
    // Comes before the button check, so the icons are right even on a switch without a button.
    UpdateVisuals();
    if (!_button) return;
    // Clearing first keeps repeated calls from stacking listeners; two would flip the state twice
    // per click. It also drops listeners added to this button elsewhere.
    _button->OnClick().RemoveAllListeners();
    if (enabled) _button->OnClick().AddListener(Call<&SwitchButtonBehaviour::ToggleState>(this));
}

// Shows one icon at a time, and disabled wins: a switch that is allowed but not enabled shows just
// the disabled icon, and its choice is kept for later.
void SwitchButtonBehaviour::UpdateVisuals() {
    SetActive(_disabledIcon, !IsEnabled);
    SetActive(_onIcon, IsEnabled && IsAllowed);
    SetActive(_offIcon, IsEnabled && !IsAllowed);
}

void SwitchButtonBehaviour::ToggleState() {
    IsAllowed = !IsAllowed;
    UpdateVisuals();
    // Raised last, so subscribers read the flipped value.
    OnStateChanged.Invoke(this);
}

// Leaves IsEnabled as it is; the click listener is added again by the next SetEnabled(true), which
// Init also calls.
void SwitchButtonBehaviour::OnDisable() {
    if (_button) _button->OnClick().RemoveListener(Call<&SwitchButtonBehaviour::ToggleState>(this));
}

// Returns a parsed copy. Changes to it reach the session only through StoreAccountProfile.
std::optional<Backend::NuvoIdProfile> NewsletterOptionsTab::AccountProfile() const {
    if (!Context) return std::nullopt;
    const auto& profile = Context->Login().Profile();
    return profile ? Backend::NuvoIdProfile::From(*profile) : std::nullopt;
}

// Needs a context with a profile, as both are dereferenced unchecked; a non-empty AccountProfile
// result proves both. Just the account part is replaced, and the current token is passed along
// unchanged.
void NewsletterOptionsTab::StoreAccountProfile(const Backend::NuvoIdProfile& account) {
    Backend::Profile profile = *Context->Login().Profile();
    Backend::Json json;
    to_json(json, account);
    profile.NuvoIdProfile = std::move(json);
    Context->Login().UpdateProfileData(Backend::UpdateProfileData{Context->Login().RememberMeToken(), profile});
}

void NewsletterOptionsTab::OnShow() {
    if (!Context) return;
    // Dropping the old subscription first means that showing the tab repeatedly before the
    // configuration arrives still builds the list once.
    Context->OnConfigLoaded -= Call<&NewsletterOptionsTab::OnConfigLoaded>(this);
    if (!Context->Config) {
        Context->OnConfigLoaded += Call<&NewsletterOptionsTab::OnConfigLoaded>(this);
        return;
    }
    BuildOptions();
    // Hidden on each show; the first changed option brings it back.
    if (_confirmationHolder) _confirmationHolder->SceneObject()->SetActive(false);
    SceneObjectUtils::SetOnClickListener(_confirmButton, Call<&NewsletterOptionsTab::OnConfirm>(this));
    if (_sizeFitter) _sizeFitter->ForceRebuild();
}

SwitchButtonBehaviour* NewsletterOptionsTab::TakeOption() {
    if (!_optionTemplate || !_optionsParent) return nullptr;
    SwitchButtonBehaviour* option =
        Context->Pool->Retrieve(_optionTemplate, Engine::Ref<Engine::Transform>(_optionsParent));
    if (option) {
        const auto handler =
            System::Event<SwitchButtonBehaviour*>::Handler::Bind<&NewsletterOptionsTab::OnOptionChanged>(this);
        // A pooled switch may still carry the subscription from an earlier build, so it is removed
        // before being added; otherwise one click would be handled twice.
        option->OnStateChanged -= handler;
        option->OnStateChanged += handler;
    }
    return option;
}

// Needs a loaded configuration. The references are dropped before the switches go back to the
// pool, since the pool may hand the same objects out again.
void NewsletterOptionsTab::BuildOptions() {
    _mainNewsletterOption = nullptr;
    _options.clear();
    if (_optionTemplate && _optionsParent) {
        Context->Pool->ReturnChildren(_optionTemplate, Engine::Ref<Engine::Transform>(_optionsParent));
    }
    const std::optional<Backend::NuvoIdProfile> account = AccountProfile();
    const bool consent = account && account->HasAllowedMarketing;
    const auto translate = [this](const std::string& key) {
        return Context->Localization ? Context->Localization->Translate(key) : key;
    };
    _mainNewsletterOption = TakeOption();
    // The main option has no category; it is recognised later by identity, not by its empty name.
    if (_mainNewsletterOption) _mainNewsletterOption->Init("", translate(NewsletterLoca), consent);
    if (!Context->Config->marketing || !Context->Config->marketing->categories) return;
    for (const auto& category : *Context->Config->marketing->categories) {
        const std::string name = category.name.value_or("");
        // A category the account does not mention counts as allowed. If the account lists "a" as
        // refused and the configuration has "a" and "b", then "a" starts off and "b" on.
        bool allowed = true;
        if (account && account->MarketingCategories) {
            for (const auto& entry : *account->MarketingCategories) {
                if (entry.Name == name) {
                    allowed = entry.Allowed;
                    break;
                }
            }
        }
        SwitchButtonBehaviour* option = TakeOption();
        if (!option) continue;
        option->Init(name, translate(category.loca.value_or("")), allowed);
        // Must follow Init, which enables the switch. Without marketing consent the category keeps
        // its value but cannot be clicked.
        option->SetEnabled(consent);
        _options.emplace_back(option);
    }
}

void NewsletterOptionsTab::OnOptionChanged(SwitchButtonBehaviour* option) {
    if (_confirmationHolder && !_confirmationHolder->SceneObject()->ActiveSelf()) {
        _confirmationHolder->SceneObject()->SetActive(true);
    }
    std::optional<Backend::NuvoIdProfile> account = AccountProfile();
    if (!account || option == nullptr) return;
    if (option == _mainNewsletterOption.Get()) {
        account->HasAllowedMarketing = option->IsAllowed;
        for (const auto& category : _options) {
            // Only the enabled state follows the consent; each category's own choice survives
            // switching it off and on.
            if (category) category->SetEnabled(account->HasAllowedMarketing);
        }
    } else {
        // An account without a category list gets one here, so that the first choice has a place
        // to go.
        if (!account->MarketingCategories) account->MarketingCategories.emplace();
        Backend::MarketingCategoryData* entry = nullptr;
        for (auto& candidate : *account->MarketingCategories) {
            if (candidate.Name == option->Category) {
                entry = &candidate;
                break;
            }
        }
        // Adds an entry for a category changed for the first time. The pointer stays valid because
        // nothing is inserted after it.
        if (entry == nullptr) entry = &account->MarketingCategories->emplace_back(option->Category);
        entry->Allowed = option->IsAllowed;
    }
    // Updates the session alone, so rebuilding the list shows the edit even before it is
    // confirmed.
    StoreAccountProfile(*account);
}

// Works on a local context and profile copy, and touches no member after the await, so the tab may
// go away meanwhile. A failed update is logged; the session keeps the edits and the confirmation
// stays hidden until the next change.
System::Task<> NewsletterOptionsTab::ConfirmAsync() {
    std::shared_ptr<LoginContext> context = Context;
    std::optional<Backend::NuvoIdProfile> account = AccountProfile();
    if (!context || !account) co_return;
    if (_confirmationHolder) _confirmationHolder->SceneObject()->SetActive(false);
    Backend::UpdateProfileResponse response = co_await context->Login().NuvoId().UpdateProfileAsync(*account);
    if (!response.Success) {
        context->Logger.LogWarning(LogTag, System::String::Format("Failed to update profile. Reason: {0}",
                                                                  response.Error.ToString()));
    }
}

} // namespace Quarrowe::Common::NuvoId::UI
