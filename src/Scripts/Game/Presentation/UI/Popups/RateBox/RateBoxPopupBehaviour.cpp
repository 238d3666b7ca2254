/*
 * Runs the rating prompt as a small state machine over default, positive and negative. The six
 * button handlers switch the state, send an input to the command processor or close the popup, and
 * OnClose reads the state to decide whether an answer is still due. OnOpened requests a render
 * container for the character and OnClosed gives it back, with _rendering recording whether one is
 * held.
 */
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupBehaviour.h"

#include "Engine/Application.h"
#include "Engine/UIGraph/GraphController.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/RateBox/RateBoxSessionData.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/UI/Popups/Update/UpdatePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

void RateBoxPopupBehaviour::Init() {
    // Set before the panel is tested, so the popup starts in the default state even without one.
    ChangeState(_defaultState);
    auto* panel = _modularComponent.Get();
    if (panel == nullptr) return;
    const Engine::Ref<RateBoxPopupBehaviour> self(this);
    // Turns a member handler into a click callback that holds a Ref, so a click after the popup is
    // gone is ignored.
    const auto bind = [self](void (RateBoxPopupBehaviour::*handler)(bool)) {
        return [self, handler](bool isEnabled) {
            if (auto* popup = self.Get()) (popup->*handler)(isEnabled);
        };
    };
    // The position in this list ties each handler to its button, so the order must match the
    // panel's.
    panel->SetButtons({bind(&RateBoxPopupBehaviour::OnPositive), bind(&RateBoxPopupBehaviour::OnNegative),
                       bind(&RateBoxPopupBehaviour::OnContact), bind(&RateBoxPopupBehaviour::OnRate),
                       bind(&RateBoxPopupBehaviour::OnRateLater), bind(&RateBoxPopupBehaviour::OnClose)});
}

void RateBoxPopupBehaviour::OnOpened() {
    Base::OnOpened();
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    Managers::RenderTextureManager* renderTextures = context != nullptr ? context->RenderTextureManager() : nullptr;
    Engine::RawImage* image = _rawImage.Get();
    // _rendering blocks a second request while a container is still held.
    if (definitions == nullptr || renderTextures == nullptr || image == nullptr || _rendering) return;
    const auto setting = ::Definitions::DefinitionExtensions::GetSetting(*definitions, SettingsModule, CharacterSetting);
    // A character the definitions do not hold is not rendered.
    const auto character = definitions->Find<::Definitions::CharacterDefinition>(setting->Get(std::string(DefaultCharacter)));
    if (character == nullptr) return;
    if (auto* container = renderTextures->RequestRenderContainer<Rendering::CharacterRenderContainer>(image)) {
        container->SetData(*character, nullptr);
        // Set only once a container was really obtained, so ReleaseCharacter never returns one
        // that was not requested.
        _rendering = true;
    }
}

void RateBoxPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Puts the state back for the next opening, so handlers that need the old state must read it
    // before closing.
    ChangeState(_defaultState);
    ReleaseCharacter();
}

// Does nothing unless a container is held, and clears the flag first so a repeated call is
// harmless. The container is released by the same image it was requested for.
void RateBoxPopupBehaviour::ReleaseCharacter() {
    if (!_rendering) return;
    _rendering = false;
    PresentationContext* context = Base::Context();
    Managers::RenderTextureManager* renderTextures = context != nullptr ? context->RenderTextureManager() : nullptr;
    if (renderTextures != nullptr && _rawImage) renderTextures->ReleaseRenderContainer(_rawImage.Get());
}

void RateBoxPopupBehaviour::ChangeState(const std::string& state) {
    _state = state;
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

// Sends a default-constructed input, so the type alone carries the answer. Without a command
// processor the answer is dropped silently.
template <class TInput>
void RateBoxPopupBehaviour::Send() {
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().CommandProcessor != nullptr)
        context->Services().CommandProcessor->Process(TInput{});
}

// Sends no answer yet: a yes only changes the state, and the accept follows from OnRate.
void RateBoxPopupBehaviour::OnPositive(bool isEnabled) {
    if (!isEnabled) return;
    ChangeState(_positiveState);
    if (auto* graph = PopupGraph.Get()) graph->SendEvent("OnRefresh");
}

void RateBoxPopupBehaviour::OnNegative(bool isEnabled) {
    if (!isEnabled) return;
    // The reject goes out at once, so closing the popup afterwards needs no further answer.
    Send<Game::Model::RateBox::RateBoxRejectInput>();
    ChangeState(_negativeState);
    if (auto* graph = PopupGraph.Get()) graph->SendEvent("OnRefresh");
}

// Sends no rating input; it closes the popup and then opens the support, if there is a backend,
// with this prompt as the origin.
void RateBoxPopupBehaviour::OnContact(bool isEnabled) {
    if (!isEnabled) return;
    CloseSelf();
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().Backend != nullptr)
        PresentationExtensions::OpenSupport(context->Services(), {{"from", SupportOrigin}});
}

void RateBoxPopupBehaviour::OnRate(bool isEnabled) {
    if (!isEnabled) return;
    Send<Game::Model::RateBox::RateBoxAcceptInput>();
    CloseSelf();
    // The store address is the shared prefix followed by the application's own identifier.
    Engine::Application::OpenURL(UpdatePopupBehaviour::StorePagePrefix + Engine::Application::Identifier());
}

void RateBoxPopupBehaviour::OnRateLater(bool isEnabled) {
    if (!isEnabled) return;
    Send<Game::Model::RateBox::RateBoxPostponeInput>();
    CloseSelf();
}

// Ignores the enabled flag, so closing works in any state. From default or positive it sends a
// postpone, from negative nothing. The test must come before CloseSelf, since OnClosed resets the
// state.
void RateBoxPopupBehaviour::OnClose(bool) {
    // Once the player said no, the reject already answered the backend.
    if (_state != _negativeState) Send<Game::Model::RateBox::RateBoxPostponeInput>();
    CloseSelf();
}

} // namespace Game::Presentation::UI::Popups
