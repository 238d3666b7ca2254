#pragma once
// The market card of one special-offer pack: badge, ribbon, purchases left, the real-money price
// block and the visual its template carries. The special-offer section refreshes it after a
// purchase of the pack and removes it once nothing is left.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/BadgeUIManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/OfferCardVisualBehaviours.h"

namespace Game::Model::Market {
struct MarketOffer;
}
namespace Game::Model::SpecialOffer {
class SpecialOfferPackData;
}

namespace Game::Presentation::UI::Cards {

class ShopOfferCardBehaviour final
    : public Engine::Cloneable<ShopOfferCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "ShopOfferCardBehaviour";

    ShopOfferCardBehaviour() = default;
    // The template's slots; a copy shows no pack.
    ShopOfferCardBehaviour(const ShopOfferCardBehaviour& other);

    Engine::Ref<SharedWidgets::BadgeUIManager> _badgeManager;
    Engine::Ref<SharedWidgets::RibbonsUIManager> _ribbonManager;
    Engine::Ref<AvailableCounterBehaviour> _availableCounter;
    Engine::Ref<ButtonsOfferManager> _offerManager;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notificationBehaviour;
    Engine::Ref<BaseOfferCardVisualBehaviour> _visualBehaviour;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _backgroundStateManager;
    Engine::Ref<Engine::TextComponent> _debugPackIdText;

    void Init(const Game::Model::SpecialOffer::SpecialOfferPackData& pack);
    // The card shows special-offer packs only.
    void Init(const Game::Model::Market::MarketOffer&) {}
    void Refresh();
    bool HasAnyAvailableOffer() const;
    void SetBackground(const std::string& backgroundState);
    const Game::Model::Identifiers::SpecialOfferPackId& SpecialOfferPackId() const noexcept { return _specialOfferPackId; }
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ShopOfferCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void WriteDebugText();
    // The pack's purchases left, read from the live model (0 once the pack is gone).
    std::int32_t AvailablePurchases() const;

    Game::Model::Identifiers::SpecialOfferPackId _specialOfferPackId;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Cards
