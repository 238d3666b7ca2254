#pragma once
// The account deletion popup ("account_deletion", above ordinary popups): hosts the deletion
// questionnaire and carries out what it asks for. A deletion or its cancellation goes to the backend
// as a request of its own; once the backend accepts it the application restarts, a refusal shows
// the backend's message. Opened from the settings (no date: the information page) or by the
// backend's "account marked for deletion" error (with the date: the countdown page); before the
// player's data is loaded a black background covers the empty scene.
#include <cstdint>
#include <string>

#include "Engine/Math/Color32.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Controllers/ToggleGroupUIManager.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnBehaviour.h"
#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnParameters.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "System/Task.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace Game::Presentation::UI::Popups {

class AccountDeletionPopupBehaviour final
    : public Engine::Cloneable<AccountDeletionPopupBehaviour, UI::Popup::CVPopup<AccountDeletionPopupParameters>> {
    using Base = UI::Popup::CVPopup<AccountDeletionPopupParameters>;

public:
    using Questionnaire =
        Quarrowe::Common::UxQuestionnaires::BaseQnBehaviour<Quarrowe::Common::UxQuestionnaires::DeleteAccount::DeleteAccountQnParameters>;
    static constexpr const char* ErrorTitleKey = "SYS016";
    static constexpr const char* DayKey = "SYS026";
    static constexpr const char* DaysKey = "SYS027";

    AccountDeletionPopupBehaviour() = default;
    AccountDeletionPopupBehaviour(const AccountDeletionPopupBehaviour& other)
        : Cloneable(other), _questionnaire(other._questionnaire), _blackBackground(other._blackBackground),
          _privacyPolicyUrlKey(other._privacyPolicyUrlKey) {}

    // Set on the template.
    Engine::Ref<Questionnaire> _questionnaire;
    Engine::Ref<Engine::SceneObject> _blackBackground;
    // The backend endpoint key of the privacy policy page.
    std::string _privacyPolicyUrlKey;

    std::uint32_t Priority() const override { return 300; }
    std::string PopupId() const override { return "account_deletion"; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_questionnaire);
        map(_blackBackground);
    }
    std::string TypeName() const override { return "AccountDeletionPopupBehaviour"; }

protected:
    void Init() override;

private:
    // The request with the input, then a restart on success or the backend's message; the popup
    // has closed by then, so nothing of it is touched.
    template <class TInput>
    static System::Task<> SendAsync(TInput input);
    static void ShowError(const std::string& message);

    Quarrowe::CorvaleApplication* _commonApplication = nullptr;
};

// One deletion reason's toggle: selected shows its selected background and colours its text.
class DeleteOptionToggle final
    : public Engine::Cloneable<DeleteOptionToggle, Quarrowe::Common::UxLibrary::BaseToggleUIController> {
public:
    Engine::Ref<Engine::UIRect> _selectBackgroundRT;
    Engine::Ref<Engine::UIRect> _deselectBackgroundRT;
    Engine::Ref<Engine::TextComponent> _text;
    Engine::Color32 _selectTextColor;
    Engine::Color32 _deselectTextColor;

    void SetSelectedState() override;
    void SetUnselectedState() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_selectBackgroundRT);
        map(_deselectBackgroundRT);
        map(_text);
    }
    std::string TypeName() const override { return "DeleteOptionToggle"; }
};

} // namespace Game::Presentation::UI::Popups
