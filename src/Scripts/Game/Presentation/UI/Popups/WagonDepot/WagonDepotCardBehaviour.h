/*
 * Holds the references and the per-wagon state of a card that the depot popup clones from a
 * template, one for each wagon it lists. The copy constructor takes over the references and the
 * two state names but leaves the wagon, its flags and the subscription mark at their defaults, so
 * a clone stands for no wagon until Init gives it one. RemapReferences then has the same set of
 * references to pass through the map.
 */
#pragma once
// A wagon of the wagon depot's list: its name, capacity and either the owned count, its price, or
// "unlimited" for a basic wagon. A tap on a sold wagon of an unlocked era opens its buy detail.
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/ColorsUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Definitions {
class WagonDefinition;
}

namespace Game::Presentation::UI::Popups {

class WagonDepotCardBehaviour final
    : public Engine::Cloneable<WagonDepotCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // A card built this way has a null wagon definition, both flags false and no subscription.
    WagonDepotCardBehaviour() = default;
    // The template's references; the shown wagon is the instance's own.
    WagonDepotCardBehaviour(const WagonDepotCardBehaviour& other)
        : Cloneable(other), _price(other._price), _name(other._name), _amount(other._amount), _eraEvent(other._eraEvent),
          _capacity(other._capacity), _eraBadge(other._eraBadge), _wagonImage(other._wagonImage),
          _wagonLockImage(other._wagonLockImage), _unlimitedText(other._unlimitedText), _cardButton(other._cardButton),
          _state(other._state), _unlockState(other._unlockState), _lockedState(other._lockedState) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _price;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _name;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _amount;
    Engine::Ref<Engine::SceneObject> _eraEvent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _capacity;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Image> _wagonImage;
    Engine::Ref<Engine::Image> _wagonLockImage;
    Engine::Ref<Engine::TextComponent> _unlimitedText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::ColorsUIStateManager> _state;
    // These two names are plain values, so the copy constructor carries them over and
    // RemapReferences has no work to do for them.
    std::string _unlockState = "Unlocked";
    std::string _lockedState = "Locked";

    // The popup calls this right after activating a new clone, with isClickable true for each card
    // of its list.
    void Init(const Game::Model::Identifiers::WagonId& wagonId, bool isClickable);
    void Refresh();
    // Returns a reference to the card's own pointer, which is null as long as no wagon is set;
    // copy the pointer to keep the definition beyond the card's life.
    const std::shared_ptr<const ::Definitions::WagonDefinition>& WagonDefinition() const noexcept { return _wagonDefinition; }
    bool IsBasic() const noexcept { return _isBasic; }
    bool IsLocked() const noexcept { return _isLocked; }

    // A new reference field has to be added both here and in the copy constructor: the constructor
    // copies the template's reference, and this call lets the map replace it.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_price);
        map(_name);
        map(_amount);
        map(_eraEvent);
        map(_capacity);
        map(_eraBadge);
        map(_wagonImage);
        map(_wagonLockImage);
        map(_unlimitedText);
        map(_cardButton);
        map(_state);
    }
    std::string TypeName() const override { return "WagonDepotCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent& evt);
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    void RefreshName();
    void OnBuy(bool isEnabled);
    void Subscribe(bool on);

    // Shared ownership keeps the definition alive while the card shows it.
    std::shared_ptr<const ::Definitions::WagonDefinition> _wagonDefinition;
    bool _isBasic = false;
    bool _isLocked = false;
    // Left out of the copy constructor, so a clone of a subscribed card starts as not subscribed.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
