/*
 * Starts the player tag and its show animation when the popup opens, and takes both down in
 * OnClosed, so whatever Init starts needs its counterpart there.
 */
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupBehaviour.h"

#include "Engine/UIGraph/GraphSystem.h"

namespace Game::Presentation::UI::Popups {

void SocialInvitePopupBehaviour::Init() {
    if (auto* tag = _playerTagComponent.Get()) tag->Initialize();
    _playerTagAnimations.Play(ShowPlayerTagEvent, true);
    PresentationContext* context = Base::Context();
    if (auto* image = _FAKE_friendImage.Get(); image != nullptr && context != nullptr && context->HasAssets())
        context->Assets().LoadSprite(image, FriendsSprite, false);
}

void SocialInvitePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* tag = _playerTagComponent.Get()) tag->CleanUp();
    _playerTagAnimations.StopAnimations();
    // The animations are stopped first, while their graph is still bound.
    if (auto* graph = _playerTagAnimations.GraphController.Get()) Engine::UIGraph::GraphSystem::UnbindGlobal(*graph);
}

} // namespace Game::Presentation::UI::Popups
