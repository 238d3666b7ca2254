#pragma once
// "job_complete" and "job_complete_upgrade": a finished job's rewards with one claim button. The
// claim (also the back button while the button is interactable) locks the button, plays the claim
// sound and flies the rewards to the HUD, once. "job_complete" closes itself and then runs the
// caller's claim callback; "job_complete_upgrade" runs the callback first, then closes, and shows
// its region once closed (also when closed from outside without a claim). "mega_job_complete", a
// finished mega job's rewards, runs the callback first and then closes.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::Popups {

// The fields and steps both popups share; TDerived is the popup, TParameters its parameters.
template <class TDerived, class TParameters>
class JobCompletePopupBase : public Engine::Cloneable<TDerived, UI::Popup::CVPopup<TParameters>> {
protected:
    using Base = UI::Popup::CVPopup<TParameters>;

public:
    // From this many rewards on, the reward panel scrolls.
    static constexpr std::int32_t InitialScrollingLimit = 7;

    JobCompletePopupBase() = default;
    JobCompletePopupBase(const JobCompletePopupBase& other)
        : Engine::Cloneable<TDerived, Base>(other), _titleText(other._titleText),
          _titleTextLayout(other._titleTextLayout), _claimButton(other._claimButton),
          _collectRewards(other._collectRewards) {}

    Engine::Ref<Engine::TextComponent> _titleText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _titleTextLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;
    Engine::Ref<SharedWidgets::CollectRewardsBehaviour> _collectRewards;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(TParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_titleText);
        map(_titleTextLayout);
        map(_claimButton);
        map(_collectRewards);
    }

protected:
    void Init() override;
    void OnBackButtonPressed() override;
    void OnClosed() override;
    // Locks the button, plays the sound and flies the rewards; false when the claim is not enabled.
    bool BeginClaim(bool isEnabled);
    // The claim that runs the callback and then closes.
    void ClaimThenClose(bool isEnabled);
    // The rewards panel scrolls from that many rewards on, and shines.
    void ShowRewardsPanel(std::int32_t count);
    // The number of rewards the parameters hand in.
    std::int32_t ParameterRewardCount() const;
    virtual void OnClaimAction(bool isEnabled) = 0;

    std::function<void()> _onClaimCallback;
};

class JobCompletePopupBehaviour final : public JobCompletePopupBase<JobCompletePopupBehaviour, JobCompletePopupParameters> {
public:
    void OnClickClaim(bool isEnabled);
    std::string TypeName() const override { return "JobCompletePopupBehaviour"; }

protected:
    void OnOpened() override;
    void OnClaimAction(bool isEnabled) override { OnClickClaim(isEnabled); }
};

class JobCompleteUpgradePopupBehaviour final
    : public JobCompletePopupBase<JobCompleteUpgradePopupBehaviour, JobCompleteUpgradePopupParameters> {
public:
    void OnClickAction(bool isEnabled);
    std::string TypeName() const override { return "JobCompleteUpgradePopupBehaviour"; }

protected:
    void OnOpened() override;
    void OnClosed() override;
    void OnClaimAction(bool isEnabled) override { OnClickAction(isEnabled); }
};

class MegaJobCompletePopupBehaviour final
    : public JobCompletePopupBase<MegaJobCompletePopupBehaviour, MegaJobCompletePopupParameters> {
public:
    void OnClickAction(bool isEnabled);
    std::string TypeName() const override { return "MegaJobCompletePopupBehaviour"; }

protected:
    void OnOpened() override;
    void OnClaimAction(bool isEnabled) override { OnClickAction(isEnabled); }
};

} // namespace Game::Presentation::Popups
