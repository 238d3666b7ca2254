#pragma once
// What the live-operations, shop and city templates share beyond the popup builders: their card
// templates (the material tile, the pass reward cell, the requirement row, the price buttons ...),
// the requirement rows, the gem-purchase panel and the gem button.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {
class UXLibHorizontalLayout;
} // namespace Quarrowe::Common::UxLibrary

namespace Game::Presentation::UI::Cards {
class AvailableCounterBehaviour;
class CityBuildingCardBehaviour;
} // namespace Game::Presentation::UI::Cards

namespace Game::Presentation::SharedWidgets {
class PremiumUpgradeTooltipBehaviour;
class GemsBuyButtonBehaviour;
} // namespace Game::Presentation::SharedWidgets

namespace Content::Templates::Popups::LiveOps {

// Keys of the card and list-item templates the popups of these families instantiate.
inline constexpr const char* MaterialTileKey = "UI/Cards/MaterialItem";
inline constexpr const char* PassRewardCellKey = "UI/Cards/PassMilestoneRewardItem";
inline constexpr const char* EraPassMilestoneKey = "UI/Cards/EraPassMilestoneRewardItem";
inline constexpr const char* EventPassMilestoneKey = "UI/Cards/EventPassMilestoneRewardItem";
inline constexpr const char* WeeklyTasksRewardKey = "UI/Cards/WeeklyTasksReward";
inline constexpr const char* DailyTaskCardKey = "UI/Cards/DailyTaskCard";
inline constexpr const char* OfferPriceButtonsKey = "UI/Cards/OfferPriceButtons";
inline constexpr const char* ShopItemKey = "UI/Cards/ShopItem";
inline constexpr const char* TrainCardKey = "UI/Cards/TrainCard";
inline constexpr const char* WagonCardKey = "UI/Cards/WagonCard";
inline constexpr const char* CityBuildingCardKey = "UI/Cards/CityBuildingCard";
inline constexpr const char* SingleOfferCardKey = "UI/Cards/SingleOfferCard";
inline constexpr const char* SingleBonusOfferCardKey = "UI/Cards/SingleBonusOfferCard";
inline constexpr const char* MultipleItemsOfferCardKey = "UI/Cards/MultipleItemsOfferCard";
inline constexpr const char* BundleOfferCardKey = "UI/Cards/BundleOfferCard";
inline constexpr const char* DemographicSurveyCardKey = "UI/Cards/DemographicSurveyCard";
inline constexpr const char* GameplaySurveyCardKey = "UI/Cards/GameplaySurveyCard";
inline constexpr const char* RegularOfferShopCardKey = "UI/Cards/RegularOfferShopCard";
inline constexpr const char* ShopWagonCardKey = "UI/Cards/ShopWagonCard";
inline constexpr const char* RecapEraCardKey = "UI/Cards/RegularOfferShopRecapEraCard";

// The size of a pass's reward cell.
inline constexpr Engine::Vector2 RewardCellSize{210.0F, 270.0F};

// The card templates above, registered once (a registration again rebuilds them).
void RegisterCardTemplates();
// The shop's share of them.
void RegisterShopCardTemplates();

// Registers a card: its builder fills the card's UI object, the one child of the template's root
// (a template's root is a plain object; a card is laid out by its rect).
void RegisterCard(const char* key, void (*build)(Engine::SceneObject& card));
// An inert copy of the card at key under parent (so a prototype's own part when parent is), renamed;
// the copy's T.
template <class T>
T* Card(Engine::SceneObject& parent, const char* key, const std::string& name) {
    Engine::SceneObject* root = Engine::Templates::Get(key);
    T* prototype = root != nullptr && root->Transform()->ChildCount() == 1
                       ? root->Transform()->GetChild(0)->SceneObject()->template GetComponent<T>()
                       : nullptr;
    if (prototype == nullptr) throw System::InvalidOperationException(std::string("No card template at ") + key);
    T* copy = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(parent.Transform()));
    copy->SceneObject()->SetName(name);
    return copy;
}

// An inactive copy of the card at key: a template the popup instantiates.
template <class T>
T* CardTemplate(Engine::SceneObject& parent, const char* key, const std::string& name) {
    T* card = Card<T>(parent, key, name);
    card->SceneObject()->SetActive(false);
    return card;
}

// The popup root (PopupRoot) whose graph controller holds an empty graph: a controller without a
// graph never answers, so the popup would wait for its open and close animations until their
// timeout; an empty graph answers each animation with its completion event.
template <class TPopup>
TPopup& AnimatedPopupRoot(Engine::SceneObject& root, std::string_view popupId) {
    TPopup& popup = PopupRoot<TPopup>(root, std::string(popupId));
    popup.PopupGraph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    return popup;
}

// A UI child `width` wide and 100 high.
Engine::UIRect* Rect(Engine::SceneObject& parent, const std::string& name, float width);
// An image on its own UI child `width` wide.
Engine::Image* Image(Engine::SceneObject& parent, const std::string& name, float width);
// A kit horizontal layout on its own UI child.
Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* HorizontalLayout(Engine::SceneObject& parent,
                                                                     const std::string& name, float width = 400.0F);
// A gem button over a kit button, with the point its tooltip opens at.
Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour* GemsButton(Engine::SceneObject& parent,
                                                                      const std::string& name);
// A gem button whose kit button shows the gem icon "GemsIcon".
Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour* GemsPriceButton(Engine::SceneObject& parent,
                                                                           const std::string& name);
// The purchases-left label "AvailableCounter" of an offer card, with its text "AvailableText".
Game::Presentation::UI::Cards::AvailableCounterBehaviour* AvailableCounter(Engine::SceneObject& card);
// A city building card for sale or stored: its visual "<visual>" (picture, name, serviced area,
// size, stats and the kind's states "<kindStates>"), the price buttons, the purchases left, the era
// badge, the place and sold-out plates and the card's four states.
Game::Presentation::UI::Cards::CityBuildingCardBehaviour* CityBuildingCard(Engine::SceneObject& card,
                                                                           const std::string& visual,
                                                                           const std::string& kindStates);
// The gem-purchase panel "PremiumUpgradeTooltip": its gem button, its text and its two state
// managers.
Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour* PremiumUpgradeTooltip(Engine::SceneObject& parent);

} // namespace Content::Templates::Popups::LiveOps
