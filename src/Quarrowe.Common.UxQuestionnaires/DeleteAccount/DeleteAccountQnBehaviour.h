#pragma once
// The account deletion questionnaire: information, reasons, confirmation and, while a requested
// deletion is pending, a countdown from which the player can keep the account. It only collects
// the answer and calls back; the host sends the request.
//
// Host entry point: fill a DeleteAccountQnParameters and call Init(parameters) on the
// questionnaire of the template; read OutputWhyDeleteOption in DeleteConfirmationCallback.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Controllers/ToggleGroupUIManager.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnBehaviour.h"
#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnParameters.h"

namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount {

using DeleteAccountQnPart = BaseQnPartBehaviour<DeleteAccountQnParameters>;

// A pending deletion opens on the countdown page; otherwise the page marked initial shows.
class DeleteAccountQnBehaviour final
    : public Engine::Cloneable<DeleteAccountQnBehaviour, BaseQnBehaviour<DeleteAccountQnParameters>> {
public:
    static constexpr const char* CountdownId = "countdown-delete-holder";
    void ActivateInitialQnPart() override;
    std::string TypeName() const override { return "DeleteAccountQnBehaviour"; }
};

class DeleteInfoBehaviour final : public Engine::Cloneable<DeleteInfoBehaviour, DeleteAccountQnPart> {
public:
    static constexpr const char* PageId = "delete-info-holder";
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _privacyPolicyLinkButton;
    Engine::Ref<Engine::Button> _continueButton;

    std::string Id() const override { return PageId; }
    void OnBack();
    void OnPrivacyPolicy();
    void OnContinue();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DeleteInfoBehaviour"; }

protected:
    void WireButtons(bool add) override;
};

class WhyDeleteOptionsBehaviour final : public Engine::Cloneable<WhyDeleteOptionsBehaviour, DeleteAccountQnPart> {
public:
    static constexpr const char* PageId = "why-delete-options-holder";
    Quarrowe::Common::UxLibrary::ToggleGroupUIManager _toggleGroupUIManager;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _continueButton;

    std::string Id() const override { return PageId; }
    void Init(BaseQnBehaviour<DeleteAccountQnParameters>* parent) override;
    void OnBack();
    void OnContinue();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WhyDeleteOptionsBehaviour"; }

protected:
    void WireButtons(bool add) override;
    void OnDestroy() override;

private:
    void OnOptionSelected(int index);
};

class DeleteConfirmationBehaviour final
    : public Engine::Cloneable<DeleteConfirmationBehaviour, DeleteAccountQnPart> {
public:
    static constexpr const char* PageId = "delete-confirmation-holder";
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _supportLinkButton;

    std::string Id() const override { return PageId; }
    void OnBack();
    void OnContinue();
    void OnSupport();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DeleteConfirmationBehaviour"; }

protected:
    void WireButtons(bool add) override;
};

// The days left follow the device's UTC clock; the display changes only when a day boundary is
// crossed and when the deletion time passes.
class CountdownDeleteBehaviour final : public Engine::Cloneable<CountdownDeleteBehaviour, DeleteAccountQnPart> {
public:
    static constexpr const char* PageId = DeleteAccountQnBehaviour::CountdownId;
    Engine::Ref<Engine::TextComponent> _remainingDaysText;
    Engine::Ref<Engine::Button> _keepAccountButton;
    Engine::Ref<Engine::Button> _restartGameButton;

    std::string Id() const override { return PageId; }
    void Init(BaseQnBehaviour<DeleteAccountQnParameters>* parent) override;
    void OnKeepAccount();
    void OnRestartGame();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CountdownDeleteBehaviour"; }

protected:
    void WireButtons(bool add) override;
    void Update() override;

private:
    double TotalDays() const;
    void UpdateDisplay(double totalDays);

    bool _isInitComplete = false;
    std::string _localizationTextDay;
    std::string _localizationTextDays;
    double _currentRoundedTotalDays = 0.0;
};

} // namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount
