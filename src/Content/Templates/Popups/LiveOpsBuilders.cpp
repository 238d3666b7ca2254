#include "Content/Templates/Popups/LiveOpsBuilders.h"

#include <memory>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"

namespace Content::Templates::Popups::LiveOps {

namespace UX = Quarrowe::Common::UxLibrary;
namespace SW = Game::Presentation::SharedWidgets;
namespace UP = Game::Presentation::UI::Popups;

Engine::UIRect* Rect(Engine::Transform* parent, const std::string& name, float width) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
    rect->SetSizeDelta(Engine::Vector2{width, 100.0F});
    return rect;
}

Engine::TextComponent* Text(Engine::Transform* parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::TextComponent>();
}

Engine::Image* ImageChild(Engine::Transform* parent, const std::string& name, float width) {
    return Rect(parent, name, width)->SceneObject()->AddComponent<Engine::Image>();
}

UX::UXLibButton* KitButton(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* kit = rect->SceneObject()->AddComponent<UX::UXLibButton>();
    kit->Button = rect->SceneObject()->AddComponent<Engine::Button>();
    kit->Text = Text(rect, name + "Label");
    return kit;
}

UX::UXLibBasicComponent* Component(Engine::Transform* parent, const std::string& name, int parts) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* component = rect->SceneObject()->AddComponent<UX::UXLibBasicComponent>();
    component->Text = Text(rect, name + "Text");
    for (int i = 0; i < parts; ++i) {
        Engine::UIRect* holder = Rect(rect, name + "Part" + std::to_string(i));
        UX::UXLibSubComponent part;
        part.Name = holder->SceneObject()->Name();
        part.MainHolder = holder;
        part.Text = Text(holder, part.Name + "Text");
        component->SubComponents.push_back(part);
    }
    return component;
}

UX::UXLibUIStateManager* States(Engine::Transform* parent, const std::string& name,
                                const std::vector<std::string>& states) {
    auto* manager = Rect(parent, name)->SceneObject()->AddComponent<UX::UXLibUIStateManager>();
    for (const auto& state : states) {
        manager->States.push_back(std::make_shared<UX::UXLibUIState>(
            state, std::vector<Engine::Ref<Engine::UIRect>>{}, std::vector<Engine::Ref<UX::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}

UX::UXLibProgressBar* Bar(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* bar = rect->SceneObject()->AddComponent<UX::UXLibProgressBar>();
    Engine::Image* fill = ImageChild(rect, name + "Fill");
    fill->SetType(Engine::Image::Type::Filled);
    bar->Image = fill;
    bar->Text = Text(rect, name + "Text");
    return bar;
}

UX::UXLibHorizontalLayout* HorizontalLayout(Engine::Transform* parent, const std::string& name, float width) {
    return Rect(parent, name, width)->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
}

std::vector<SW::RequirementItemBehaviour*> RequirementRows(Engine::Transform* parent, const std::string& holder,
                                                           int count, UX::UXLibHorizontalLayout** layout) {
    UX::UXLibHorizontalLayout* rows = HorizontalLayout(parent, holder, 400.0F);
    if (layout != nullptr) *layout = rows;
    std::vector<SW::RequirementItemBehaviour*> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(Card<SW::RequirementItemBehaviour>(rows->Transform(), RequirementItemKey,
                                                           "Requirement" + std::to_string(i)));
    }
    return items;
}

SW::GemsBuyButtonBehaviour* GemsButton(Engine::Transform* parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* gems = rect->SceneObject()->AddComponent<SW::GemsBuyButtonBehaviour>();
    gems->_button = KitButton(rect, "Button");
    gems->_tooltipPoint = Rect(rect, "TooltipPoint");
    return gems;
}

SW::PremiumUpgradeTooltipBehaviour* PremiumUpgradeTooltip(Engine::Transform* parent) {
    Engine::UIRect* rect = Rect(parent, "PremiumUpgradeTooltip");
    auto* tooltip = rect->SceneObject()->AddComponent<SW::PremiumUpgradeTooltipBehaviour>();
    tooltip->_button = GemsButton(rect, "GemsButton");
    tooltip->_text = Text(rect, "Text");
    tooltip->_availabilityStateManager = States(rect, "AvailabilityStateManager", {"Available", "Unavailable"});
    tooltip->_availableState = "Available";
    tooltip->_unavailableState = "Unavailable";
    tooltip->_buttonStateManager = States(rect, "ButtonStateManager", {"Upgrade", "Build"});
    tooltip->_upgradeState = "Upgrade";
    tooltip->_buildState = "Build";
    return tooltip;
}

namespace {

void BuildMaterialTile(Engine::SceneObject& root) {
    auto* tile = root.AddComponent<SW::MaterialItemComponentBehaviour>();
    tile->_image = ImageChild(root.Transform(), "Image");
    tile->_amountText = Text(root.Transform(), "AmountText");
    tile->_consumableDescriptor = Rect(root.Transform(), "ConsumableDescriptor");
}

// The state names of a reward cell: availability "CanClaim", "Unavailable", "Locked", "Claimed",
// "ReachedLocked", "ClaimPrevious"; highlight "Default", "Highlighted"; video "VideoNone",
// "VideoOffered", "VideoAuto".
void BuildPassRewardCell(Engine::SceneObject& root) {
    Engine::Transform* at = root.Transform();
    auto* cell = root.AddComponent<UP::MilestoneRewardItemBehaviour>();
    cell->_availabilityStateManager = States(
        at, "AvailabilityStateManager", {"CanClaim", "Unavailable", "Locked", "Claimed", "ReachedLocked", "ClaimPrevious"});
    cell->_canClaimState = "CanClaim";
    cell->_unavailableState = "Unavailable";
    cell->_lockedState = "Locked";
    cell->_claimedState = "Claimed";
    cell->_milestoneReachedButLocked = "ReachedLocked";
    cell->_milestoneReachedButClaimPreviousFirst = "ClaimPrevious";
    cell->_highlightStateManager = States(at, "HighlightStateManager", {"Default", "Highlighted"});
    cell->_defaultState = "Default";
    cell->_highlightedState = "Highlighted";
    cell->_videoAdStateManager = States(at, "VideoAdStateManager", {"VideoNone", "VideoOffered", "VideoAuto"});
    cell->_videoRewardUnavailable = "VideoNone";
    cell->_videoRewardAvailable = "VideoOffered";
    cell->_videoRewardAutomatic = "VideoAuto";
    cell->ItemCanvasGroup = root.AddComponent<Engine::CanvasGroup>();
    Engine::UIRect* holder = Rect(at, "MainHolder");
    cell->MainHolder = holder->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    cell->_materialItemComponent = Card<SW::MaterialItemComponentBehaviour>(holder, MaterialTileKey, "MaterialItem");
    cell->CenterPoint = Rect(at, "CenterPoint");
    cell->CollectSource = Rect(at, "CollectSource");
    cell->CheckMarkImageRT = Rect(at, "CheckMarkImage");
    cell->BlueCircleInfoIndicator = Rect(at, "BlueCircleInfoIndicator");
    cell->TooltipPoint = Rect(at, "TooltipPoint");
    UX::UXLibHorizontalLayout* buttons = HorizontalLayout(at, "ButtonsLayout");
    cell->ButtonsLayout = buttons;
    cell->ClaimButton = KitButton(buttons->Transform(), "ClaimButton");
    cell->ClaimDoubleVideoRewardButton = KitButton(buttons->Transform(), "ClaimDoubleVideoRewardButton");
    cell->OfferButton = KitButton(buttons->Transform(), "OfferButton");
}

} // namespace

void RegisterCard(const char* key, void (*build)(Engine::SceneObject& card)) {
    const std::string name = std::string(key).substr(std::string(key).rfind('/') + 1);
    Engine::Templates::Register(key, [build, name](Engine::SceneObject& root) {
        build(*Rect(root.Transform(), name)->SceneObject());
    });
}

void RegisterCardTemplates() {
    RegisterCard(MaterialTileKey, &BuildMaterialTile);
    RegisterCard(RequirementItemKey, [](Engine::SceneObject& card) { card.AddComponent<SW::RequirementItemBehaviour>(); });
    RegisterCard(PassRewardCellKey, &BuildPassRewardCell);
    RegisterShopCardTemplates();
}

} // namespace Content::Templates::Popups::LiveOps
