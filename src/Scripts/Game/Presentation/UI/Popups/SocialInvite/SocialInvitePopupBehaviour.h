/*
 * Declares a popup that leaves the invite logic to its PlayerTagComponentBehaviour and adds just a
 * picture and a show animation.
 */
#pragma once
// "social_invite": the player's tag with its invite button, over the friends illustration.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/PlayerTagComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupParameters.h"

namespace Game::Presentation::UI::Popups {

class SocialInvitePopupBehaviour final
    : public Engine::Cloneable<SocialInvitePopupBehaviour, UI::Popup::CVPopup<SocialInvitePopupParameters>> {
    using Base = UI::Popup::CVPopup<SocialInvitePopupParameters>;

public:
    // Init plays this event through _playerTagAnimations, so the linked graph has to know it by
    // exactly this name.
    static constexpr const char* ShowPlayerTagEvent = "OnShowPlayerTag";
    static constexpr const char* FriendsSprite = "FAKE_ui_friends";

    SocialInvitePopupBehaviour() = default;
    // Copies the links set on the template. A member added to the template must be added here as
    // well, or a clone starts without it.
    SocialInvitePopupBehaviour(const SocialInvitePopupBehaviour& other)
        : Cloneable(other), _playerTagComponent(other._playerTagComponent), _FAKE_friendImage(other._FAKE_friendImage),
          _playerTagAnimations(other._playerTagAnimations) {}

    // Set on the template.
    Engine::Ref<PlayerTagComponentBehaviour> _playerTagComponent;
    Engine::Ref<Engine::Image> _FAKE_friendImage;
    Quarrowe::Common::UxLibrary::UXLibAnimations _playerTagAnimations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(SocialInvitePopupParameters::PopupId); }

    // Receives the same links that the copy constructor takes over, so that they can be pointed at
    // the clone's own objects. The animations are not a Ref themselves, so their GraphController
    // is mapped in their place.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_playerTagComponent);
        map(_FAKE_friendImage);
        map(_playerTagAnimations.GraphController);
    }
    std::string TypeName() const override { return "SocialInvitePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
