#pragma once
// Builders of the widgets the live-operations and city popups share: the material tile, the pass
// reward cell, the requirement rows, the gem-purchase panel. Each names its children after the
// fields it binds.
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {
class UXLibBasicComponent;
class UXLibButton;
class UXLibProgressBar;
class UXLibUIStateManager;
class UXLibHorizontalLayout;
} // namespace Quarrowe::Common::UxLibrary

namespace Engine {
class TextComponent;
class Image;
} // namespace Engine

namespace Game::Presentation::SharedWidgets {
class MaterialItemComponentBehaviour;
class RequirementItemBehaviour;
class PremiumUpgradeTooltipBehaviour;
class GemsBuyButtonBehaviour;
} // namespace Game::Presentation::SharedWidgets

namespace Content::Templates::Popups::LiveOps {

// Keys of the card and list-item templates the popups of these families instantiate.
inline constexpr const char* MaterialTileKey = "UI/Cards/MaterialItem";
inline constexpr const char* RequirementItemKey = "UI/Cards/RequirementItem";
inline constexpr const char* PassRewardCellKey = "UI/Cards/PassMilestoneRewardItem";
inline constexpr const char* EraPassMilestoneKey = "UI/Cards/EraPassMilestoneRewardItem";
inline constexpr const char* EventPassMilestoneKey = "UI/Cards/EventPassMilestoneRewardItem";
inline constexpr const char* WeeklyTasksRewardKey = "UI/Cards/WeeklyTasksReward";
inline constexpr const char* DailyTaskCardKey = "UI/Cards/DailyTaskCard";
inline constexpr const char* OfferPriceButtonsKey = "UI/Cards/OfferPriceButtons";
inline constexpr const char* ShopItemKey = "UI/Cards/ShopItem";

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
T* Card(Engine::Transform* parent, const char* key, const std::string& name);

// A UI child of parent named name, `width` wide and 100 high.
Engine::UIRect* Rect(Engine::Transform* parent, const std::string& name, float width = 100.0F);
Engine::TextComponent* Text(Engine::Transform* parent, const std::string& name);
Engine::Image* ImageChild(Engine::Transform* parent, const std::string& name, float width = 100.0F);
// A kit button with its engine button and a label.
Quarrowe::Common::UxLibrary::UXLibButton* KitButton(Engine::Transform* parent, const std::string& name);
// A kit component with its text and `parts` sub-components (a holder and a text each).
Quarrowe::Common::UxLibrary::UXLibBasicComponent* Component(Engine::Transform* parent, const std::string& name,
                                                            int parts = 0);
// A state manager holding the named states.
Quarrowe::Common::UxLibrary::UXLibUIStateManager* States(Engine::Transform* parent, const std::string& name,
                                                         const std::vector<std::string>& states);
// A bar over a filled image, with its value text.
Quarrowe::Common::UxLibrary::UXLibProgressBar* Bar(Engine::Transform* parent, const std::string& name);
Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* HorizontalLayout(Engine::Transform* parent, const std::string& name,
                                                                     float width = 100.0F);

// `count` requirement rows (the shipped card) under a horizontal layout named holder.
std::vector<Game::Presentation::SharedWidgets::RequirementItemBehaviour*>
RequirementRows(Engine::Transform* parent, const std::string& holder, int count,
                Quarrowe::Common::UxLibrary::UXLibHorizontalLayout** layout);
// The gem-purchase panel: its gem button, its text and its two state managers.
Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour* PremiumUpgradeTooltip(Engine::Transform* parent);
// A gem button over a kit button.
Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour* GemsButton(Engine::Transform* parent, const std::string& name);

} // namespace Content::Templates::Popups::LiveOps

#include "Engine/Instantiate.h"
#include "Engine/Templates.h"
#include "System/Exception.h"

namespace Content::Templates::Popups::LiveOps {

template <class T>
T* Card(Engine::Transform* parent, const char* key, const std::string& name) {
    Engine::SceneObject* root = Engine::Templates::Get(key);
    T* prototype = root != nullptr && root->Transform()->ChildCount() == 1
                       ? root->Transform()->GetChild(0)->SceneObject()->template GetComponent<T>()
                       : nullptr;
    if (prototype == nullptr) throw System::InvalidOperationException(std::string("No card template at ") + key);
    T* copy = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(parent));
    copy->SceneObject()->SetName(name);
    return copy;
}

} // namespace Content::Templates::Popups::LiveOps
