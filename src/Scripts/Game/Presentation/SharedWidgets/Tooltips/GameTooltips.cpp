/*
 * Fills the tooltips and reacts to the clicks, events and timers that close them. The simple ones
 * set texts and a click action; two others also register with the event aggregator of the context
 * given to Init, and a _subscribed flag matches that registration with its removal. The gem
 * confirmation works as a small state machine: Init locks the button that opened it, Update counts
 * down and watches for taps, and DeactivateObject unlocks that button. Init has to run first,
 * since it stores the contexts, buttons and actions that the later callbacks read. Widget
 * references may be empty, so they are tested before use.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

namespace {

// The stored context, while it is still the live one (a restart disposes it before the pooled
// tooltips go).
PresentationContext* Live(PresentationContext* stored) {
    return stored != nullptr && Managers::ManagerBase<>::Context() == stored ? stored : nullptr;
}

// Like SetText below, this skips an empty reference, so a prefab may leave out a layout or label.
void Align(const Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>& layout) {
    if (auto* live = layout.Get()) live->Align();
}

void SetText(const Engine::Ref<Engine::TextComponent>& label, const std::string& text) {
    if (auto* live = label.Get()) live->SetText(text);
}

} // namespace

// Starts from an empty name, so a missing context, an id without a value or an unknown material
// clears the name of the previous show. Without a localization service the raw key is displayed.
void MaterialTooltipBehaviour::Init(PresentationContext* context, const Game::Model::Identifiers::MaterialId& materialId) {
    _presentationContext = context;
    _materialId = materialId;
    std::string name;
    if (context != nullptr) {
        const PresentationServices& services = context->Services();
        const auto definition = services.Definitions != nullptr && materialId.HasValue()
                                    ? services.Definitions->Find<::Definitions::MaterialDefinition>(materialId.Id())
                                    : nullptr;
        if (definition != nullptr)
            name = services.Localization != nullptr ? services.Localization->Translate(definition->NameLocaKey)
                                                    : definition->NameLocaKey;
    }
    SetText(_materialNameText, name);
    if (auto* button = _actionButton.Get()) {
        // The action captures a reference instead of this and resolves it at click time, so a
        // click that arrives after the tooltip is gone does nothing.
        button->SetOnClickAction([self = Engine::Ref<MaterialTooltipBehaviour>(this)](bool) {
            if (auto* tooltip = self.Get()) tooltip->OnActionClicked();
        });
    }
}

void MaterialTooltipBehaviour::OnActionClicked() {
    // Checked at the click and not just in Init, because the context may have been replaced while
    // the tooltip was open.
    PresentationContext* context = Live(_presentationContext);
    if (context == nullptr) return;
    if (auto* popups = context->Services().NewPopups)
        popups->Open(Popups::MaterialPopupParameters{_materialId, false});
}

void MaterialTooltipBehaviour::OnDestroy() {
    if (auto* button = _actionButton.Get()) button->RemoveAllListeners();
    UXLibTooltip::OnDestroy();
}

void TextsTooltipBehaviour::Init(const std::vector<std::string>& paramTexts) {
    // The shorter list decides: three labels and two texts fill the first two labels, while one
    // label and two texts drop the second text.
    const std::size_t count = std::min(_texts.size(), paramTexts.size());
    for (std::size_t i = 0; i < count; ++i) SetText(_texts[i], paramTexts[i]);
    Align(_layout);
}

void TextButtonTooltipBehaviour::Init(const std::string& mainText, const std::string& buttonNameText,
                                      std::function<void()> onClickAction) {
    SetText(_text, mainText);
    if (auto* button = _actionButton.Get()) {
        SetText(button->Text, buttonNameText);
        // The action is moved into the button's handler, so it lives as long as the handler does.
        // An empty function is accepted and makes the click do nothing.
        button->SetOnClickAction([action = std::move(onClickAction)](bool) {
            if (action) action();
        });
    }
    Align(_layout);
}

// Sets the content first, then moves the screen-changed subscription to the given context. A null
// context still shows the texts, but loads no sprite and leaves the tooltip without a
// subscription.
void InfoTooltipType01Behaviour::Init(PresentationContext* context, const std::string& mainText,
                                      const std::string& subText, const std::string& spriteId) {
    SetText(_text, mainText);
    if (auto* component = _imageTextComponent.Get()) {
        SetText(component->Text, subText);
        Align(component->Layout);
        if (context != nullptr && context->AssetManager() != nullptr)
            context->AssetManager()->LoadSprite(component->Image.Get(), spriteId);
    }
    // Has to precede the assignment below: Unsubscribe reads _context to find the aggregator that
    // holds the old handler.
    Unsubscribe();
    _context = context;
    if (_context != nullptr && _context->EventAggregator() != nullptr) {
        _context->EventAggregator()->Register<Game::Behaviour::OnScreenChangedEvent>(
            Quarrowe::Common::MakeHandler<&InfoTooltipType01Behaviour::OnScreenChanged>(this));
        _subscribed = true;
    }
}

void InfoTooltipType01Behaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent&) { SetIsVisible(false); }

void InfoTooltipType01Behaviour::DeactivateObject() {
    UXLibTooltip::DeactivateObject();
    Unsubscribe();
}

// May be called at any time, since the flag turns repeated calls into no-ops. Removal passes a
// newly made handler, so it depends on handlers for the same method and object comparing equal.
void InfoTooltipType01Behaviour::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    PresentationContext* context = Live(_context);
    if (context != nullptr && context->EventAggregator() != nullptr)
        context->EventAggregator()->Unregister<Game::Behaviour::OnScreenChangedEvent>(
            Quarrowe::Common::MakeHandler<&InfoTooltipType01Behaviour::OnScreenChanged>(this));
}

// Covers a tooltip destroyed while still subscribed; otherwise the aggregator would keep a handler
// bound to a dead object.
void InfoTooltipType01Behaviour::OnDestroy() {
    Unsubscribe();
    UXLibTooltip::OnDestroy();
}

namespace {
using ClickListener = Engine::ListenerEvent<>::Listener;
}

void NuvoIdTooltipBehaviour::Init(PresentationContext* context, const std::string& mainText, const std::string& subText,
                                  const std::string& spriteId) {
    SetText(_text, mainText);
    if (auto* component = _imageTextComponent.Get()) {
        SetText(component->Text, subText);
        Align(component->Layout);
        if (context != nullptr && context->AssetManager() != nullptr)
            context->AssetManager()->LoadSprite(component->Image.Get(), spriteId);
    }
    if (Engine::Button* button = _button.Get()) {
        const auto hide = ClickListener::Bind<&NuvoIdTooltipBehaviour::Hide>(this);
        // Removed before it is added, because Init runs again on a reused tooltip and each run
        // would otherwise add one more Hide call per click. The removal finds the earlier listener
        // by its method and object.
        button->OnClick().RemoveListener(hide);
        button->OnClick().AddListener(hide);
    }
    // The old registrations go first, while _presentationContext still names the context they were
    // made on.
    Unsubscribe();
    _presentationContext = context;
    if (_presentationContext != nullptr && _presentationContext->EventAggregator() != nullptr) {
        auto* bus = _presentationContext->EventAggregator();
        bus->Register<Quarrowe::Common::Popups::PopupEvents::OnPopupOpening>(
            Quarrowe::Common::MakeHandler<&NuvoIdTooltipBehaviour::OnPopupOpening>(this));
        bus->Register<Game::Presentation::UI::HUD::NuvoIdHUDChangedToTimer>(
            Quarrowe::Common::MakeHandler<&NuvoIdTooltipBehaviour::OnChangedToTimer>(this));
        _subscribed = true;
    }
}

// Serves the button click and both event handlers. Subscriptions end here rather than in a
// DeactivateObject override, so if the tooltip disappears by another route they last until the
// next Init or its destruction.
void NuvoIdTooltipBehaviour::Hide() {
    Unsubscribe();
    SetIsVisible(false);
}

void NuvoIdTooltipBehaviour::OnPopupOpening(const Quarrowe::Common::Popups::PopupEvents::OnPopupOpening&) { Hide(); }

void NuvoIdTooltipBehaviour::OnChangedToTimer(const Game::Presentation::UI::HUD::NuvoIdHUDChangedToTimer&) { Hide(); }

// One flag stands for both registrations, so they must be added and removed as a pair.
void NuvoIdTooltipBehaviour::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    PresentationContext* context = Live(_presentationContext);
    if (context == nullptr || context->EventAggregator() == nullptr) return;
    auto* bus = context->EventAggregator();
    bus->Unregister<Quarrowe::Common::Popups::PopupEvents::OnPopupOpening>(
        Quarrowe::Common::MakeHandler<&NuvoIdTooltipBehaviour::OnPopupOpening>(this));
    bus->Unregister<Game::Presentation::UI::HUD::NuvoIdHUDChangedToTimer>(
        Quarrowe::Common::MakeHandler<&NuvoIdTooltipBehaviour::OnChangedToTimer>(this));
}

void NuvoIdTooltipBehaviour::OnDestroy() {
    Unsubscribe();
    // Just the tooltip's own listener is taken off; others on the same button are left alone.
    if (Engine::Button* button = _button.Get())
        button->OnClick().RemoveListener(ClickListener::Bind<&NuvoIdTooltipBehaviour::Hide>(this));
    UXLibTooltip::OnDestroy();
}

// Takes over the tapped gem button: disables it, copies its price look to the confirm button and
// starts the countdown. A null reference button is allowed; the confirm button then keeps the text
// and image it had.
void GemsConfirmationTooltipBehaviour::Init(Quarrowe::Common::UxLibrary::UXLibButton* referenceButton,
                                            std::function<void()> onBuyAction, bool useReferenceButtonSubComponents,
                                            int indexReferenceButtonSubComponent) {
    // Closes a show still in progress before _referenceButton is overwritten, since
    // DeactivateObject needs that field to release the earlier button.
    if (_isInit) HideImmediately();
    _referenceButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(referenceButton);
    if (referenceButton != nullptr) {
        referenceButton->SetInteractable(false);
        // Listens on the underlying engine button, which leaves the gem button's own click action
        // in place.
        if (Engine::Button* engine = referenceButton->Button.Get())
            engine->OnClick().AddListener(ClickListener::Bind<&GemsConfirmationTooltipBehaviour::OnReferenceButtonClicked>(this));
    }
    if (auto* action = _actionButton.Get()) {
        const Engine::TextComponent* text = nullptr;
        const Engine::Image* image = nullptr;
        if (referenceButton != nullptr) {
            const auto& parts = referenceButton->SubComponents;
            if (useReferenceButtonSubComponents) {
                // An index outside the list leaves both sources null. With two sub components,
                // index 1 copies the second, while 2 or -1 copies nothing.
                if (indexReferenceButtonSubComponent >= 0 &&
                    static_cast<std::size_t>(indexReferenceButtonSubComponent) < parts.size()) {
                    text = parts[static_cast<std::size_t>(indexReferenceButtonSubComponent)].Text.Get();
                    image = parts[static_cast<std::size_t>(indexReferenceButtonSubComponent)].Image.Get();
                }
            } else {
                text = referenceButton->Text.Get();
                image = referenceButton->Image.Get();
            }
        }
        if (text != nullptr && action->Text) action->Text->SetText(text->Text());
        if (image != nullptr && action->Image) action->Image->SetSprite(image->Sprite());
        Align(action->Layout);
        action->SetOnClickAction([self = Engine::Ref<GemsConfirmationTooltipBehaviour>(this)](bool) {
            if (auto* tooltip = self.Get()) tooltip->OnConfirm();
        });
        // Confirming or deactivating disables this button, so each show has to enable it again.
        action->SetInteractable(true);
    }
    _onBuyAction = std::move(onBuyAction);
    _isInit = true;
    // A tap noted during an earlier show must not excuse the first tap of this one.
    _isClickOnReferenceButton = false;
    _timer = _displayTime;
    Animations.Play("OnShowTooltip", true);
}

// Runs the countdown and the tap check while a show is active. The timer is tested before it is
// reduced, so it closes on the frame after reaching zero: from 3.0 with frames of 0.5 seconds, six
// calls bring it to 0 and the seventh closes.
void GemsConfirmationTooltipBehaviour::Update() {
    if (!_isInit) return;
    if (_timer <= 0.0F) {
        SetVisibilityToFalse(true);
        return;
    }
    _timer -= Engine::Time::DeltaTime();
    // The gem button's listener sets this flag, and it is used up here: that frame skips the check
    // for taps elsewhere, though its time has already been counted.
    if (_isClickOnReferenceButton) {
        _isClickOnReferenceButton = false;
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0) || Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        // Hiding comes before the flag is cleared, because DeactivateObject releases the gem
        // button just while _isInit is true.
        SetVisibilityToFalse(false);
        _isInit = false;
    }
}

void GemsConfirmationTooltipBehaviour::OnConfirm() {
    // Disabled at once, so that a second tap during the hide animation can't buy again.
    if (auto* action = _actionButton.Get()) action->SetInteractable(false);
    // Enabled before the purchase runs, so whatever state the action gives the button is not
    // overwritten afterwards.
    if (auto* reference = _referenceButton.Get()) reference->SetInteractable(true);
    // A copy: the action may show this tooltip again.
    const auto buy = _onBuyAction;
    if (buy) buy();
    SetVisibilityToFalse(true);
    _isInit = false;
}

// The animation switch is set before hiding because the hide that follows depends on it. It stays
// at that value until something sets it again.
void GemsConfirmationTooltipBehaviour::SetVisibilityToFalse(bool enableHideAnimation) {
    Animations.Enabled = enableHideAnimation;
    SetIsVisible(false);
}

// The kit's deactivation runs on both paths; the cleanup after it runs just for an active show.
// Clearing _isInit at the end means a repeated call won't touch the buttons again.
void GemsConfirmationTooltipBehaviour::DeactivateObject() {
    if (!_isInit) {
        UXLibTooltip::DeactivateObject();
        return;
    }
    UXLibTooltip::DeactivateObject();
    if (auto* action = _actionButton.Get()) {
        action->SetInteractable(false);
        // Drops the confirm action of this show; the next Init installs a new one.
        action->RemoveAllListeners();
    }
    if (auto* reference = _referenceButton.Get()) {
        // Undoes what Init did to the gem button: the listener bound to this tooltip comes off and
        // the button can be tapped again. If the button has been destroyed meanwhile, there is
        // nothing to undo.
        if (Engine::Button* engine = reference->Button.Get())
            engine->OnClick().RemoveListener(
                ClickListener::Bind<&GemsConfirmationTooltipBehaviour::OnReferenceButtonClicked>(this));
        reference->SetInteractable(true);
    }
    _isInit = false;
    _isClickOnReferenceButton = false;
}

} // namespace Game::Presentation::SharedWidgets
