/*
 * Shows the hub page of one event run for as long as the server clock is inside the run's window.
 * Init resolves the run and event definitions once, subscribes to event changes, passes the
 * event's currencies to the HUD and ends in Refresh, which later event changes call again. Refresh
 * either closes the popup or fills the header, the panels and the character from the current model
 * data. The character is drawn through a render container that has to be given back, so a flag and
 * an asset key record what was requested. OnClosed takes down the panels, the subscription and
 * that container.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::MakeHandler;
using EventChangedEvent = Game::Model::Event::EventModelEvents::EventChangedEvent;

} // namespace

void EventHubPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto& runId = Parameters().EventRunId;
    // Null without definitions or without a run id; the Refresh at the end of Init then closes the
    // popup.
    _runDefinition = definitions != nullptr && runId.HasValue()
                         ? definitions->Find<::Definitions::EventRunDefinition>(runId.Id())
                         : nullptr;
    // Reached through the run, so it is null whenever the run is. A run whose event is not found
    // can still open, but without a character and without setting the HUD currencies.
    _eventDefinition = definitions != nullptr && _runDefinition != nullptr
                           ? definitions->Find<::Definitions::EventDefinition>(_runDefinition->EventId().Id())
                           : nullptr;
    // The flag keeps a repeated Init from registering the handler twice. OnClosed clears it, so an
    // Init after closing registers again.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<EventChangedEvent>(MakeHandler<&EventHubPopupBehaviour::OnEventChanged>(this));
    }
    if (_eventDefinition != nullptr && definitions != nullptr) {
        std::vector<Game::Model::Identifiers::MaterialId> currencies;
        for (const auto& material : ::Definitions::MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(
                 *definitions, _eventDefinition->Id(), ::Definitions::MaterialTypeEnum::currency))
            currencies.push_back(material->Id());
        // The context needs no test of its own here, because non-null definitions can only have
        // come from it.
        if (auto* hud = context->HUDManager()) hud->SetUniversalPanel(currencies);
    }
    Refresh();
}

void EventHubPopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    const auto* model = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* events = model != nullptr ? model->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
    const auto& runId = Parameters().EventRunId;
    const auto* data = events != nullptr ? events->GetEventData(runId) : nullptr;
    // The panels need the run's event data; a run the player has none of closes the popup too.
    const bool inWindow = data != nullptr && _runDefinition != nullptr && context->Services().ServerTime &&
                          context->Services().ServerNow() >= data->StartedAt &&
                          context->Services().ServerNow() < data->ExpireAt;
    // The window includes its start and excludes its expiry: with a start of 100 and an expiry of
    // 200 the popup stays at 100 and 199 and closes at 200. Missing server time counts as outside.
    // Past this point data, run definition and context are known to be non-null, which the code
    // below relies on.
    if (!inWindow) {
        this->CloseSelf();
        return;
    }
    if (auto* header = _headerText.Get()) header->SetText(Actions::Translate(context, _runDefinition->NameLocaKey));
    if (auto* layout = _headerLayout.Get()) layout->Align();
    // The panel's callback may run after this call has returned, so it holds a reference and tests
    // it instead of capturing the bare pointer.
    Engine::Ref<EventHubPopupBehaviour> self(this);
    if (auto* info = _infoPanel.Get()) {
        info->Init(runId, [self] {
            if (auto* popup = self.Get()) popup->CloseSelf();
        });
    }
    if (auto* pass = _passPanel.Get()) pass->Init(runId);
    if (auto* currencies = _currencies.Get()) currencies->Init(runId);
    const auto character = _eventDefinition != nullptr && !_eventDefinition->CharacterIdRaw.empty() &&
                                   context->Services().Definitions != nullptr
                               ? context->Services().Definitions->Find<::Definitions::CharacterDefinition>(
                                     _eventDefinition->CharacterIdRaw)
                               : nullptr;
    // An event without a character id, or with an id that finds no definition, gives back a
    // container left from an earlier refresh.
    if (character != nullptr) {
        RefreshCharacter(*character);
    } else {
        DestroyCharacter();
    }
}

void EventHubPopupBehaviour::OnEventChanged(const EventChangedEvent& evt) {
    // The message is matched by event, not by run, so a change to another run of the same event
    // refreshes this popup too.
    if (_runDefinition != nullptr && evt.EventId == _runDefinition->EventId()) Refresh();
}

void EventHubPopupBehaviour::RefreshCharacter(const ::Definitions::CharacterDefinition& characterDefinition) {
    // The key alone is not enough, since DestroyCharacter leaves it set: after a release the same
    // asset name must still lead to a new request.
    if (_isRenderingCharacter && _characterKey == characterDefinition.AssetName) return;
    PresentationContext* context = Base::Context();
    auto* renderTextures = context != nullptr ? context->RenderTextureManager() : nullptr;
    Engine::RawImage* image = _characterRawImage.Get();
    // The old container is released before the new request because both are tied to the same
    // image.
    if (_isRenderingCharacter && renderTextures != nullptr) renderTextures->ReleaseRenderContainer(image);
    if (renderTextures != nullptr) {
        if (auto* container = renderTextures->RequestRenderContainer<Rendering::CharacterRenderContainer>(image))
            container->SetData(characterDefinition, [](Engine::Animator*) {});
    }
    _isRenderingCharacter = true;
    _characterKey = characterDefinition.AssetName;
}

void EventHubPopupBehaviour::DestroyCharacter() {
    if (!_isRenderingCharacter) return;
    PresentationContext* context = Base::Context();
    if (auto* renderTextures = context != nullptr ? context->RenderTextureManager() : nullptr)
        renderTextures->ReleaseRenderContainer(_characterRawImage.Get());
    _isRenderingCharacter = false;
}

void EventHubPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* info = _infoPanel.Get()) info->Deinit();
    if (auto* currencies = _currencies.Get()) currencies->Deinit();
    if (auto* pass = _passPanel.Get()) pass->Deinit();
    if (_subscribed) {
        _subscribed = false;
        // Built from the same method and object as in Init, so that both calls name the same
        // handler.
        UnregisterEvent<EventChangedEvent>(MakeHandler<&EventHubPopupBehaviour::OnEventChanged>(this));
    }
    // Does nothing when no character was requested, for example when the first Refresh already
    // closed the popup.
    DestroyCharacter();
}

} // namespace Game::Presentation::UI::Popups
