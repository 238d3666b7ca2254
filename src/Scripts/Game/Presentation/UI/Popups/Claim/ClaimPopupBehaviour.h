#pragma once
// "claim": the reward items with one claim button. The claim (also by the back button while the
// button is interactable) plays the collect animation, closes the popup and then runs the caller's
// callback, once; a screen change closes the popup without claiming.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class ClaimPopupBehaviour final : public Engine::Cloneable<ClaimPopupBehaviour, UI::Popup::CVPopup<ClaimPopupParameters>> {
    using Base = UI::Popup::CVPopup<ClaimPopupParameters>;

public:
    // From this many items on, the reward panel scrolls.
    static constexpr std::int32_t InitialScrollingLimit = 7;

    ClaimPopupBehaviour() = default;
    ClaimPopupBehaviour(const ClaimPopupBehaviour& other)
        : Cloneable(other), _claimButton(other._claimButton), _collectRewards(other._collectRewards) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;
    Engine::Ref<SharedWidgets::CollectRewardsBehaviour> _collectRewards;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(ClaimPopupParameters::PopupId); }
    void OnClickClaim(bool interactable);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_claimButton);
        map(_collectRewards);
    }
    std::string TypeName() const override { return "ClaimPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    std::int32_t RewardCount() const;
};

} // namespace Game::Presentation::UI::Popups
