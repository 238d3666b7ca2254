/*
 * Gives a popup one way to drive offer pages whose contents differ. A concrete page is set up
 * through its Init, while the base class holds the state both kinds share: a copy of the offer,
 * the purchase strategy, the countdown handle and the expired flag. The caller then switches 3D
 * rendering on with ActivateImmediately before a page comes into view, plays its activation once
 * it has arrived, plays its deactivation as it leaves and releases rendering with
 * DeactivateImmediately.
 */
#pragma once
// The pages of the special offers popup: one full-screen offer per page, selling its first pack
// for real money. A page counts down the offer's time left every second and turns expired, telling
// the popup once, as soon as the offer can no longer be bought. The mixed page shows the pack's
// name and as many of its rewards as it has tiles; the locomotive page shows the pack's vehicle
// with its stat, its materials in a grid, and a preview that opens the vehicle in the depot.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace CV2Application::Services {
class IProductReference;
}
namespace Game::Presentation::SharedWidgets {
class UXLibButtonStrategy;
}

namespace Game::Presentation::UI::Popups {

// Abstract because each page must say how its 3D content is requested and released. The popup
// keeps pages of both kinds through this type, so whatever it does to a page after Init has to be
// declared here.
class BaseSpecialOfferBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    using ExpiredAction = std::function<void(BaseSpecialOfferBehaviour&)>;
    static constexpr const char* IsInitializeAttribute = "isInitialize";

    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _purchaseButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;
    Engine::Ref<Engine::TextComponent> _debugText;
    Engine::Ref<Engine::TextComponent> _debugLocoPackId;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _badgeHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _badgeStateManager;
    std::string _deactivatedState = "Deactivated";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _activeState = "Active";
    std::string _expiredState = "Expired";
    // Set on the template.
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    std::string _activateEventName;
    std::string _deactivateEventName;
    std::string _expirationEventName = "OnStartOfferExpirationAnim";

    // Null until the page has an offer. The pointer leads into the page's own optional, so it must
    // not outlive the page or a change of that optional.
    const Game::Model::SpecialOffer::SpecialOfferData* SpecialOfferData() const noexcept {
        return _specialOfferData ? &*_specialOfferData : nullptr;
    }
    // Falls back to a default id when there is no offer, so a caller can compare ids without a
    // null check first.
    Game::Model::Identifiers::SpecialOfferId OfferId() const {
        return _specialOfferData ? _specialOfferData->DefinitionId() : Game::Model::Identifiers::SpecialOfferId();
    }
    // The popup asks this at the end of a transition, because an offer can run out while an
    // animation is playing and its page is then left in place until the animation is over.
    bool Expired() const noexcept { return _expired; }
    bool HasNotification() const;
    bool HasPurchaseStrategy() const noexcept { return _purchaseButtonStrategy != nullptr; }

    // By default these two only pass on to the page's 3D hooks and start no animation, which is
    // why the popup pairs them with the Play methods.
    virtual void ActivateImmediately() { Request3DRender(); }
    virtual void DeactivateImmediately() { Release3DRender(); }
    void PlayInitializeAnimation();
    void PlayActivateAnimation();
    void PlayDeactivateAnimation();
    void RefreshTimeLeft();
    void SetExpirationState();
    void CleanUp();
    void OnPurchaseClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseSpecialOfferBehaviour() = default;
    // A copy constructor written by hand leaves the members it does not name at their defaults, so
    // a field added to this class reaches a clone only if it is listed there too.
    BaseSpecialOfferBehaviour(const BaseSpecialOfferBehaviour& other);

    // Protected, so outside code can set up a page only through the Init of its concrete class.
    void BaseInit(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations,
                  const Game::Model::SpecialOffer::SpecialOfferData& offer, ExpiredAction onExpired);
    virtual void StartActivateAnimation();
    virtual void StartDeactivateAnimation();
    virtual void AdditionalAnimationAttributes() {}
    // Pure virtual, so a new kind of page cannot be instantiated until it decides what to request
    // and release.
    virtual void Request3DRender() = 0;
    virtual void Release3DRender() = 0;
    void OnDestroy() override;
    bool IsAnimationError(const std::string& eventName);
    void WriteDebugTexts();

    // Holding the offer by value lets the page still name it after the model has dropped it; the
    // popup relies on that when it marks a page as seen.
    std::optional<Game::Model::SpecialOffer::SpecialOfferData> _specialOfferData;
    std::shared_ptr<const ::Definitions::SpecialOfferPackDefinition> SpecialOfferPackDefinition;

private:
    // The event's contents are ignored; it only prompts the texts to be written again.
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) { WriteDebugTexts(); }

    // Receives the page itself, which lets the popup check by address whether the page now in view
    // is the one that expired.
    ExpiredAction _onExpiredCallback;
    std::shared_ptr<CV2Application::Services::IProductReference> _productReference;
    std::shared_ptr<SharedWidgets::UXLibButtonStrategy> _purchaseButtonStrategy;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _timeLeftSchedule;
    bool _expired = false;
    bool _subscribed = false;
};

// Rows of material tiles, `_itemsInRow` to a row.
class ItemsGridLayoutBehaviour final
    : public Engine::Cloneable<ItemsGridLayoutBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    int _itemsInRow = 3;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _parentLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rowTemplate;
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemTemplate;

    void SetItems(const std::vector<Game::Model::ValueObjects::Item>& items);
    int RowCount() const;

    // Lists the references that have to be remapped. The number of items per row is a plain value
    // and needs no entry here.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_parentLayout);
        map(_rowTemplate);
        map(_materialItemTemplate);
    }
    std::string TypeName() const override { return "ItemsGridLayoutBehaviour"; }
};

class SpecialOfferItemStatsPanelBehaviour final
    : public Engine::Cloneable<SpecialOfferItemStatsPanelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _item;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _stats;

    void SetBasicInfo(const std::string& name, const std::string& description);
    void SetStat(const std::string& text, const std::string& sprite, int index);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_item);
        map(_stats);
    }
    std::string TypeName() const override { return "SpecialOfferItemStatsPanelBehaviour"; }
};

// Keeps the base class's start of the activate and deactivate animations and adds only its own
// attributes and 3D handling, unlike the locomotive page, which overrides those starts too.
class MixItemsOfferBehaviour final : public Engine::Cloneable<MixItemsOfferBehaviour, BaseSpecialOfferBehaviour> {
public:
    MixItemsOfferBehaviour() = default;
    MixItemsOfferBehaviour(const MixItemsOfferBehaviour& other);

    Engine::Ref<Engine::TextComponent> _offerNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _itemsLayout;
    std::vector<Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour>> _items;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Engine::UIRect> _itemsParent;

    // Not virtual, and each page declares its own: the caller must hold the concrete type here,
    // before it stores the page as a BaseSpecialOfferBehaviour.
    void Init(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations,
              const Game::Model::SpecialOffer::SpecialOfferData& offer, ExpiredAction onExpired);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MixItemsOfferBehaviour"; }

protected:
    void AdditionalAnimationAttributes() override;
    void Request3DRender() override;
    void Release3DRender() override;
};

// Overrides the start of both animations, so a change to StartActivateAnimation or
// StartDeactivateAnimation in the base reaches this page only if its overrides call the base
// version.
class LocomotiveOfferBehaviour final : public Engine::Cloneable<LocomotiveOfferBehaviour, BaseSpecialOfferBehaviour> {
public:
    LocomotiveOfferBehaviour() = default;
    LocomotiveOfferBehaviour(const LocomotiveOfferBehaviour& other);

    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<SpecialOfferItemStatsPanelBehaviour> _locomotiveStatsPanel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _previewButton;
    Engine::Ref<ItemsGridLayoutBehaviour> _itemsGridLayoutBehaviour;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Engine::UIRect> _containsTextRT;
    Engine::Ref<Engine::UIRect> _locomotiveStatsHolder;
    Engine::Ref<Engine::UIRect> _itemsGridLayoutParent;
    Engine::Ref<Engine::UIRect> _tooltipRT;
    Engine::Ref<Engine::UIRect> _tooltipMainHolder;

    void Init(const Quarrowe::Common::UxLibrary::UXLibAnimations& animations,
              const Game::Model::SpecialOffer::SpecialOfferData& offer, ExpiredAction onExpired);
    void OnPreviewButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "LocomotiveOfferBehaviour"; }

protected:
    void StartActivateAnimation() override;
    void StartDeactivateAnimation() override;
    void AdditionalAnimationAttributes() override;
    void Request3DRender() override;
    void Release3DRender() override;

private:
    std::string _locomotiveId;
    std::string _passengerTrainId;
    std::int32_t _statCategory = 0;
};

} // namespace Game::Presentation::UI::Popups
