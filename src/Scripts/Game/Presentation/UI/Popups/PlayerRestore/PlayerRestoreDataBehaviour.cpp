/*
 * Fills one row of a restore choice from a RestorePlayer and passes a click on its button back to
 * the owner. Init must run first: it stores the action string and the callback that
 * OnSelectClicked later uses, and it decides whether the button shows. The owner then calls Select
 * on its rows to move the highlight, or SetUnresolvable to take the choice away. Widget references
 * may be unset, and each is tested before use.
 */
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestoreDataBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

using Quarrowe::Common::Utils::SceneObjectUtils;

// May be called again on the same row, since it overwrites the stored data, action and callback.
// Missing name, player id or e-mail is written as an empty text, so no earlier value stays
// visible.
void PlayerRestoreDataBehaviour::Init(const Game::Presentation::Popups::RestorePlayer& data, const std::string& action,
                                      std::function<void(const std::string&)> onSelected) {
    Data = data;
    Action = action;
    _onSelected = std::move(onSelected);
    PresentationContext* context = Context();
    // Without a context or localization the key itself is used as the text.
    const auto translate = [context](const std::string& key) {
        return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
    };
    const Game::Presentation::Popups::CV3RestoreGameData game = data.GameData.value_or(Game::Presentation::Popups::CV3RestoreGameData{});
    if (auto* header = _headerText.Get()) {
        // This stays as the elapsed time when no server time is available.
        std::string elapsed = "0s";
        if (context != nullptr && context->Services().ServerTime) {
            elapsed = ::Utils::TimeSpanUtils::ToAutoFormattedString(context->Services().ServerNow() - game.LastLogin);
        }
        // The action picks the header: "replace" gets SYS040, any other action SYS041.
        const std::string key =
            action == Quarrowe::Common::Backend::RestoreAction::Replace ? CurrentPlayerHeaderKey : RestoredPlayerHeaderKey;
        header->SetText(Quarrowe::CV2::Utils::StringExtensions::HighlightBoldInString(
            System::String::Format(translate(key), elapsed)));
    }
    if (auto* logo = _companyLogoImage.Get(); logo != nullptr && game.Logo) {
        // A logo text that is not six numbers shows no logo; the row is still usable.
        try {
            logo->SetupCustomLogo(Game::Model::Player::CompanyLogoData::Parse(*game.Logo));
        } catch (const System::Exception& error) {
            Log::Warning("The restore row's logo cannot be read: " + error.Message());
        }
    }
    if (auto* name = _companyName.Get()) name->SetText(game.Name.value_or(std::string()));
    if (auto* badge = _eraBadgeBehaviour.Get(); badge != nullptr && game.EraYear) {
        badge->SetBadge(Game::Model::Identifiers::EraYearId(*game.EraYear));
    }
    const auto& profile = data.Profile;
    if (auto* pid = _pid.Get()) pid->SetText(profile && profile->PlayerId ? *profile->PlayerId : std::string());
    if (auto* gems = _gems.Get()) gems->SetText(::Utils::NumberExtensions::ToCV3Format(game.Gems));
    if (auto* email = _email.Get()) {
        if (email->Text) email->Text->SetText(profile && profile->Email ? *profile->Email : std::string());
        // Aligned after the text is set, because the layout depends on its new content.
        if (email->Layout) email->Layout->Align();
    }
    if (_selectButton) {
        // Removed on each Init, so a row filled again without a callback keeps no handler from
        // before.
        SceneObjectUtils::RemoveOnClickListener(_selectButton);
        _selectButton->SceneObject()->SetActive(static_cast<bool>(_onSelected));
        if (_onSelected) {
            SceneObjectUtils::SetOnClickListener(
                _selectButton, System::Delegate<void()>::Bind<&PlayerRestoreDataBehaviour::OnSelectClicked>(this));
        }
    }
}

// The callback is copied to a local first, so it stays alive even if the call replaces the member.
void PlayerRestoreDataBehaviour::OnSelectClicked() {
    const auto onSelected = _onSelected;
    if (onSelected) onSelected(Action);
}

// The two holders are opposites: true shows the selection mark and hides the discard overlay,
// false does the reverse.
void PlayerRestoreDataBehaviour::Select(bool state) {
    if (_discardOverlayHolder) _discardOverlayHolder->SceneObject()->SetActive(!state);
    if (_selectionHolder) _selectionHolder->SceneObject()->SetActive(state);
}

// Must follow Init, which would show the select button again.
void PlayerRestoreDataBehaviour::SetUnresolvable() {
    if (_selectionHolder) _selectionHolder->SceneObject()->SetActive(false);
    if (_selectButton) _selectButton->SceneObject()->SetActive(false);
}

} // namespace Game::Presentation::UI::Popups
