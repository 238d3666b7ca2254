#pragma once
// The player's tag in the social invite popup: the company name on the tag background, the invite
// button and the reward the next share pays ("Reward"), the countdown to it ("Timer") or nothing
// to earn ("NoReward"). A tap on invite asks the backend for a link (the button stays disabled
// until it comes) and opens the share sheet with it; a link that came with a reward flies that
// reward to the HUD once, when the game regains focus after sharing.
#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Model::SocialInvite {
class ISocialInviteModel;
}

namespace Game::Presentation::UI::Popups {

class PlayerTagComponentBehaviour final
    : public Engine::Cloneable<PlayerTagComponentBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    PlayerTagComponentBehaviour() = default;
    PlayerTagComponentBehaviour(const PlayerTagComponentBehaviour& other)
        : Cloneable(other), _companyLogo(other._companyLogo), _companyNameText(other._companyNameText),
          _rewardComponent(other._rewardComponent), _timerComponent(other._timerComponent),
          _tagMainBgImage(other._tagMainBgImage), _tagAdditionalBgImage(other._tagAdditionalBgImage),
          _inviteButton(other._inviteButton), _companyProfileButton(other._companyProfileButton),
          _collectSourcePoint(other._collectSourcePoint), _stateManager(other._stateManager) {}

    static constexpr const char* TagBackgroundSprite = "ui_tag_background";
    static constexpr const char* TagAdditionalBackgroundSprite = "ui_tag_additional_background";

    // Set on the template.
    Engine::Ref<Engine::Image> _companyLogo;
    Engine::Ref<Engine::TextComponent> _companyNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timerComponent;
    Engine::Ref<Engine::Image> _tagMainBgImage;
    Engine::Ref<Engine::Image> _tagAdditionalBgImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _inviteButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _companyProfileButton;
    Engine::Ref<Engine::Transform> _collectSourcePoint;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    const std::string _rewardState = "Reward";
    const std::string _timerState = "Timer";
    const std::string _noRewardState = "NoReward";

    void Initialize();
    void CleanUp();
    void RefreshReward();
    void OnClickInvite(bool isEnabled);
    void OnClickCompanyProfile(bool isEnabled);
    void OnSocialInviteLinkGenerated(const Game::Model::SocialInvite::SocialInviteEvents::SocialInviteLinkGeneratedEvent& evt);
    // Flies the remembered reward once, when the last link came with one.
    void PlayCollectAnimation();

    bool IsCollectClaim() const noexcept { return _isCollectClaim; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_companyLogo);
        map(_companyNameText);
        map(_rewardComponent);
        map(_timerComponent);
        map(_tagMainBgImage);
        map(_tagAdditionalBgImage);
        map(_inviteButton);
        map(_companyProfileButton);
        map(_collectSourcePoint);
        map(_stateManager);
    }
    std::string TypeName() const override { return "PlayerTagComponentBehaviour"; }

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void OnRewardChanged(const Game::Model::SocialInvite::SocialInviteEvents::SocialInviteRewardChangedEvent& evt);
    void RefreshTimer();
    void ChangeState(const std::string& state);

    const Game::Model::SocialInvite::ISocialInviteModel* _socialInviteModel = nullptr;
    bool _isCollectClaim = false;
    bool _initialized = false;
    bool _listeningForLink = false;
    Game::Model::Identifiers::MaterialId _collectMaterialId;
    std::string _collectSprite;
    std::int32_t _collectAmount = 0;
};

} // namespace Game::Presentation::UI::Popups
