#include "Content/Templates/HudTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/UIGraph/GraphController.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDNuvoIdButton.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDTrainsButton.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDFuel.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDItemAnimationTarget.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDMaterialsManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDPopulationProgress.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDWarehouseCollectBehaviour.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDUniversalPanelManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDPassPanels.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDProfilePanel.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AchievementNotificationBehaviour.h"

namespace Content::Templates {

namespace {

using Popups::At;
using Popups::Stretch;
using Game::Presentation::Managers::HUDManagerBehaviour;
using Holder = HUDManagerBehaviour::Holder;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHUDComponent;
namespace Hud = Game::Presentation::UI::HUD;

constexpr int UniversalPanelSlots = 4;
constexpr float UniversalActionWidth = 250.0F;

Engine::UIRect* Rect(Engine::UIRect& parent, const std::string& name) {
    return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(&parent));
}

Engine::TextComponent* Text(Engine::UIRect& parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::TextComponent>();
}

// The face of the HUD's buttons and panels: dark, so that their light labels and figures read on it.
constexpr Engine::Color HudFaceColour = Popups::DarkFaceColour;
constexpr Engine::Color WarningDotColour{0.85F, 0.15F, 0.12F, 1.0F};

// Where a HUD button's picture stands: over the whole button, above its label's band (a button
// whose code writes a label or a countdown), or at its left side with the figure beside it (an
// amount).
enum class IconPlace { Whole, AboveLabel, Beside };
constexpr float AmountIconSize = 64.0F;

// A kit button on the HUD's face with its engine button, its picture "Icon" (the kit's image: the
// sprite given until code shows another; none for a whole-button picture without a sprite name)
// and its label "Label".
UXLibButton* KitButton(Engine::UIRect& parent, const std::string& name, std::string_view sprite = {},
                       IconPlace place = IconPlace::Whole) {
    Engine::UIRect* rect = Rect(parent, name);
    Engine::SceneObject* object = rect->SceneObject();
    auto* kit = object->AddComponent<UXLibButton>();
    kit->Button = Engine::Ref<Engine::Button>(object->AddComponent<Engine::Button>());
    object->AddComponent<Engine::Image>()->SetColor(HudFaceColour);
    Engine::TextComponent* label = &Popups::Centre(*Text(*rect, "Label"));
    kit->Text = Engine::Ref<Engine::TextComponent>(label);
    if (sprite.empty() && place == IconPlace::Whole) {
        Stretch(Popups::RectOf(label));
        return kit;
    }
    Engine::Image* icon = Popups::Image(*object, "Icon");
    if (!sprite.empty()) Popups::ShowSprite(*icon, sprite);
    icon->SetPreserveAspect(true);
    kit->Image = Engine::Ref<Engine::Image>(icon);
    switch (place) {
    case IconPlace::Whole:
        Stretch(Popups::RectOf(icon), {.Left = 6.0F, .Right = 6.0F, .Top = 6.0F, .Bottom = 6.0F});
        Stretch(Popups::RectOf(label));
        break;
    case IconPlace::AboveLabel: {
        constexpr float band = 0.36F;
        Engine::UIRect& iconRect = Stretch(Popups::RectOf(icon), {.Left = 6.0F, .Right = 6.0F, .Top = 4.0F});
        iconRect.SetAnchorMin({0.0F, band});
        Engine::UIRect& labelRect = Stretch(Popups::RectOf(label), {.Left = 2.0F, .Right = 2.0F});
        labelRect.SetAnchorMax({1.0F, band});
        break;
    }
    case IconPlace::Beside:
        At(Popups::RectOf(icon), Popups::Spot::Left, {8.0F, 0.0F}, {AmountIconSize, AmountIconSize});
        Stretch(Popups::RectOf(label), {.Left = AmountIconSize + 16.0F, .Right = 8.0F});
        break;
    }
    return kit;
}

// A HUD member of the given class on its own kit button, the button set in the member's field.
template <class TMember, class TBase>
TMember* MemberButton(Engine::UIRect& parent, const std::string& name, Engine::Ref<UXLibButton> TBase::*field,
                      std::string_view sprite, IconPlace place = IconPlace::Whole) {
    UXLibButton* kit = KitButton(parent, name, sprite, place);
    auto* member = kit->SceneObject()->AddComponent<TMember>();
    member->*field = Engine::Ref<UXLibButton>(kit);
    return member;
}

using Badge = Game::Presentation::SharedWidgets::GameNotificationBehaviour;
using BadgeCode = Game::Presentation::Managers::GameNotificationTypeEnum;
using BadgeMark = Game::Presentation::Managers::GameNotificationMarkTypeEnum;

// A button's attention mark in its top-right corner, over the codes that call the player to it.
Badge* ButtonBadge(Engine::UIRect& button, std::vector<Badge::GameNotificationData> codes) {
    Badge* badge = Popups::AttentionBadge(*button.SceneObject(), std::move(codes));
    At(Popups::RectOf(badge), Popups::Spot::TopRight, {0.0F, 0.0F}, {36.0F, 36.0F});
    return badge;
}

// How long a holder shown for a flying reward stays before it leaves again.
constexpr float DelayedHideSeconds = 1.5F;

// A holder's show and hide: a hidden holder is transparent and takes no touch, so that what a
// HUD state leaves out neither shows nor covers what it shows.
std::unique_ptr<Engine::UIGraph::Graph> HolderGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    auto show = [](bool visible) {
        return [visible](Engine::UIGraph::Execution& execution) {
            auto* group = execution.Controller().SceneObject()->GetComponent<Engine::CanvasGroup>();
            group->SetAlpha(visible ? 1.0F : 0.0F);
            group->SetInteractable(visible);
            group->SetBlocksRaycasts(visible);
            execution.End();
        };
    };
    for (const char* event : {"OnShow", "OnShowDelayed"}) graph->On(event, show(true));
    for (const char* event : {"OnHide", "OnHideImmediate"}) graph->On(event, show(false));
    graph->On("OnHideDelayed", [hide = show(false)](Engine::UIGraph::Execution& execution) {
        execution.StartTimer(DelayedHideSeconds, [&execution, hide] { hide(execution); });
    });
    return graph;
}

Engine::UIRect* AddHolder(HUDManagerBehaviour& hud, Engine::UIRect& canvas, Holder holder, const std::string& name) {
    Engine::UIRect* rect = Rect(canvas, name);
    Engine::SceneObject* object = rect->SceneObject();
    auto* component = object->AddComponent<UXLibHUDComponent>();
    object->AddComponent<Engine::CanvasGroup>();
    auto* graph = object->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(HolderGraph());
    component->Animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    hud.HolderRef(holder) = Engine::Ref<UXLibHUDComponent>(component);
    return rect;
}

// A row of its children, each of the same size, spaced.
void Row(Engine::UIRect& rect, float spacing = 20.0F) {
    auto* row = rect.SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
}

// Where flying items land: money and gems on their counters, anything else on the warehouse.
void AddItemAnimationTarget(Engine::UIRect& rect, std::vector<std::string> materialIds, bool isGeneric, int priority) {
    auto* target = rect.SceneObject()->AddComponent<Hud::HUDItemAnimationTarget>();
    target->_materialIds = std::move(materialIds);
    target->_isGeneric = isGeneric;
    target->_priority = priority;
}

// A bar stretched over its holder shows its picture at its left side, square, and its fill, figures
// and looks (each stretched over it) beside the picture; the picture is part of what a tap on the
// bar presses.
Engine::Image* BesideIcon(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, std::string_view sprite) {
    Engine::UIRect& rect = *bar.MainRT();
    const float side = dynamic_cast<const Engine::UIRect*>(rect.Parent())->SizeDelta().y;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<Engine::UIRect*>(rect.GetChild(i));
        if (child != nullptr) child->SetOffsetMin({child->OffsetMin().x + side + 8.0F, child->OffsetMin().y});
    }
    Engine::Image* icon = Popups::Icon(*rect.SceneObject(), "Icon", sprite);
    icon->SetPreserveAspect(true);
    At(Popups::RectOf(icon), Popups::Spot::Left, {0.0F, 0.0F}, {side, side});
    return icon;
}

void AddAmounts(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    Engine::UIRect* money = AddHolder(hud, canvas, Holder::Money, "Money");
    Engine::UIRect* gems = AddHolder(hud, canvas, Holder::Gems, "Gems");
    Engine::UIRect* parts = AddHolder(hud, canvas, Holder::UpgradeParts, "UpgradeParts");
    // The amounts along the top edge, right of the profile; the upgrade parts in a row under them.
    At(*money, {0.0F, 1.0F}, {280.0F, -20.0F}, {280.0F, 80.0F});
    At(*gems, {0.0F, 1.0F}, {580.0F, -20.0F}, {240.0F, 80.0F});
    At(*parts, {0.0F, 1.0F}, {280.0F, -120.0F}, {640.0F, 80.0F});
    Row(*parts);
    auto* materials = money->SceneObject()->AddComponent<Hud::HUDMaterialsManager>();
    // Each amount shows its material's picture at its left side and its figure beside it.
    UXLibButton* moneyButton = KitButton(*money, "MoneyButton", Icons::Money, IconPlace::Beside);
    Stretch(*moneyButton->MainRT());
    // The bank indicator, on while money has reached a money-reduction milestone.
    Engine::UIRect* bank = Rect(*moneyButton->MainRT(), "BankIndicator");
    bank->SceneObject()->SetActive(false);
    moneyButton->SubComponents.push_back({"BankIndicator", Engine::Ref<Engine::UIRect>(bank), {}, {}});
    materials->_moneyButton = Engine::Ref<UXLibButton>(moneyButton);
    materials->_gemsButton = Engine::Ref<UXLibButton>(KitButton(*gems, "GemsButton", Icons::Gems, IconPlace::Beside));
    Stretch(*materials->_gemsButton->MainRT());
    const auto part = [&parts](const std::string& name, std::string_view sprite) {
        return Engine::Ref<UXLibButton>(KitButton(*parts, name, sprite, IconPlace::Beside));
    };
    materials->_powerPartButton = part("PowerPartButton", Icons::PowerPart);
    materials->_fuelPartButton = part("FuelPartButton", Icons::FuelPart);
    materials->_durabilityPartButton = part("DurabilityPartButton", Icons::DurabilityPart);
    materials->_speedPartButton = part("SpeedPartButton", Icons::SpeedPart);
    materials->_advancedPartButton = part("AdvancedPartButton", Icons::AdvancedPart);
    hud.MoneyButton = materials->_moneyButton;
    hud.GemsButton = materials->_gemsButton;
    AddItemAnimationTarget(*moneyButton->MainRT(), {"money"}, false, 1);
    AddItemAnimationTarget(*materials->_gemsButton->MainRT(), {"gem"}, false, 1);

    Engine::UIRect* fuel = AddHolder(hud, canvas, Holder::Fuel, "Fuel");
    At(*fuel, {0.0F, 1.0F}, {840.0F, -20.0F}, {300.0F, 80.0F});
    Engine::UIRect* barRect = &Stretch(*Rect(*fuel, "FuelBar"));
    // The HUD's dark face, on which the light figure reads beside the track.
    barRect->SceneObject()->AddComponent<Engine::Image>()->SetColor(HudFaceColour);
    auto* bar = barRect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
    bar->Button = Engine::Ref<Engine::Button>(barRect->SceneObject()->AddComponent<Engine::Button>());
    bar->Text = Engine::Ref<Engine::TextComponent>(Text(*barRect, "Label"));
    auto* fill = Rect(*barRect, "Fill")->SceneObject()->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    Popups::OverTrack(*fill);
    bar->Image = Engine::Ref<Engine::Image>(fill);
    auto* fuelBar = fuel->SceneObject()->AddComponent<Hud::HUDFuel>();
    fuelBar->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(bar);
    // The fuel's picture, the fill and the figure beside it.
    Popups::BarFace(*bar);
    fuelBar->_fuelImage = Engine::Ref<Engine::Image>(BesideIcon(*bar, Icons::TrainFuel));
}

// A state manager whose states each show one child of its own name.
Quarrowe::Common::UxLibrary::UXLibUIStateManager* PanelStates(Engine::UIRect& parent, const std::string& name,
                                                              const std::vector<std::string>& states) {
    Engine::UIRect* holder = Rect(parent, name);
    auto* manager = holder->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibUIStateManager>();
    for (const std::string& state : states) {
        Engine::UIRect* shown = Rect(*holder, state);
        manager->States.push_back(std::make_shared<Quarrowe::Common::UxLibrary::UXLibUIState>(
            state, std::vector<Engine::Ref<Engine::UIRect>>{Engine::Ref<Engine::UIRect>(shown)},
            std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}

Quarrowe::Common::UxLibrary::UXLibProgressBar* PanelBar(Engine::UIRect& parent, const std::string& name) {
    Engine::UIRect* barRect = Rect(parent, name);
    auto* bar = barRect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
    bar->Text = Engine::Ref<Engine::TextComponent>(&Popups::Centre(*Text(*barRect, "Label")));
    auto* fill = Rect(*barRect, "Fill")->SceneObject()->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    bar->Image = Engine::Ref<Engine::Image>(fill);
    // The fill over the bar's track, the figure over the fill.
    Popups::OverTrack(*fill);
    Stretch(Popups::RectOf(fill));
    Stretch(Popups::RectOf(bar->Text.Get()));
    return bar;
}

Engine::Image* PanelImage(Engine::UIRect& parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::Image>();
}

constexpr float EraPassPanelHeight = 70.0F;

// The era pass's panel under the profile: the era's name, the milestone bar, its shine and states.
void AddEraPassPanel(Engine::UIRect& profile) {
    // Under the profile's buttons: the era point's picture at its left, the era's name above the
    // milestone bar beside it.
    Engine::UIRect* rect = Rect(profile, "EraPassPanel");
    rect->SetAnchorMin({0.0F, 0.0F});
    rect->SetAnchorMax({1.0F, 0.0F});
    rect->SetPivot({0.5F, 1.0F});
    rect->SetSizeDelta({0.0F, EraPassPanelHeight});
    rect->SetAnchoredPosition({0.0F, -10.0F});
    auto* panel = rect->SceneObject()->AddComponent<Hud::HUDEraPassPanel>();
    rect->SceneObject()->AddComponent<Engine::Image>()->SetColor(HudFaceColour);
    Engine::TextComponent* name = &Popups::Centre(*Text(*rect, "EraName"));
    Stretch(Popups::RectOf(name), {.Left = EraPassPanelHeight + 8.0F, .Right = 8.0F}).SetAnchorMin({0.0F, 0.5F});
    panel->_eraNameText = Engine::Ref<Engine::TextComponent>(name);
    panel->_mainButton = Engine::Ref<Engine::Button>(rect->SceneObject()->AddComponent<Engine::Button>());
    auto* progress = PanelBar(*rect, "Progress");
    Stretch(*progress->MainRT(), {.Left = EraPassPanelHeight + 8.0F, .Right = 8.0F, .Bottom = 4.0F}).SetAnchorMax({1.0F, 0.5F});
    panel->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(progress);
    Engine::Image* point = PanelImage(*rect, "EraPoint");
    point->SetRaycastTarget(false);
    Popups::ShowSprite(*point, Icons::EraPoint);
    At(Popups::RectOf(point), Popups::Spot::Left, {4.0F, 0.0F}, {EraPassPanelHeight - 8.0F, EraPassPanelHeight - 8.0F});
    panel->_eraPointImage = Engine::Ref<Engine::Image>(point);
    Engine::UIRect* shineRect = Rect(*rect, "Shine");
    auto* shine = shineRect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalShineCanvas>();
    Engine::UIRect* mask = Rect(*shineRect, "MaskHolder");
    shine->_maskHolder = Engine::Ref<Engine::UIRect>(mask);
    shine->_shineImageHolder = Engine::Ref<Engine::UIRect>(Rect(*mask, "ShineImageHolder"));
    panel->_panelShineCanvas = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas>(shine);
    panel->_stateManager = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>(
        PanelStates(*rect, "States",
                    {panel->_regularProgressState, panel->_regularClaimRewardsState, panel->_regularCompletedState,
                     panel->_premiumProgressState, panel->_premiumClaimRewardsState, panel->_premiumCompletedState}));
}

// An event's panel in its holder: picture, points, bar, timer, badge and states.
Hud::HUDEventPanel* AddEventPanel(Engine::UIRect& holder) {
    Engine::UIRect* content = Rect(holder, "EventPanel");
    auto* panel = holder.SceneObject()->AddComponent<Hud::HUDEventPanel>();
    panel->_eventPanelHolder = Engine::Ref<Engine::UIRect>(content);
    content->SceneObject()->AddComponent<Engine::Image>();
    panel->_mainButton = Engine::Ref<Engine::Button>(content->SceneObject()->AddComponent<Engine::Button>());
    panel->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(PanelBar(*content, "Progress"));
    Engine::UIRect* timer = Rect(*content, "Timer");
    auto* timerComponent = timer->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    timerComponent->Text = Engine::Ref<Engine::TextComponent>(Text(*timer, "Time"));
    panel->_timer = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(timerComponent);
    panel->_eventImage = Engine::Ref<Engine::Image>(PanelImage(*content, "EventImage"));
    panel->_eventPointImage = Engine::Ref<Engine::Image>(PanelImage(*content, "EventPoint"));
    panel->_eventChestImage = Engine::Ref<Engine::Image>(PanelImage(*content, "EventChest"));
    panel->_badgePointText = Engine::Ref<Engine::TextComponent>(Text(*content, "BadgePoint"));
    // Scoped to the panel's run when it is given one.
    panel->_notification = Engine::Ref<Badge>(ButtonBadge(*content, {{BadgeCode::EVENT_PASS_REWARD, BadgeMark::DOT_WITH_COUNT}}));
    panel->_collectConfig = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig>(
        content->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig>());
    panel->_stateManager = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>(
        PanelStates(*content, "States",
                    {panel->_inProgressChestState, panel->_inProgressMilestoneState, panel->_startsSoonState,
                     panel->_endedChestState, panel->_endedMilestoneState, panel->_joinEventState,
                     panel->_claimRewardsState}));
    panel->_completionStateManager = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>(
        PanelStates(*content, "CompletionStates", {panel->_completeState, panel->_notCompleteState}));
    return panel;
}

// The column of the two event panels and their manager.
void AddEventPanels(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    // The event panels one under the other at the top right.
    Engine::UIRect* column = Rect(canvas, "EventPanels");
    At(*column, {1.0F, 1.0F}, {-140.0F, -20.0F}, {300.0F, 420.0F});
    auto* layout = column->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>();
    Engine::UIRect* first = AddHolder(hud, *column, Holder::EventPanel01, "EventPanel01");
    Engine::UIRect* second = AddHolder(hud, *column, Holder::EventPanel02, "EventPanel02");
    auto* manager = column->SceneObject()->AddComponent<Hud::HUDEventPanelsManager>();
    manager->_layout = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout>(layout);
    manager->_hudManager = Engine::Ref<HUDManagerBehaviour>(&hud);
    manager->_eventPanel01HUDComponent = hud.HolderRef(Holder::EventPanel01);
    manager->_eventPanel01 = Engine::Ref<Hud::HUDEventPanel>(AddEventPanel(*first));
    manager->_eventPanel02HUDComponent = hud.HolderRef(Holder::EventPanel02);
    manager->_eventPanel02 = Engine::Ref<Hud::HUDEventPanel>(AddEventPanel(*second));
}

void AddProfile(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    Engine::UIRect* profile = AddHolder(hud, canvas, Holder::EraPassPanel, "Profile");
    auto* panel = profile->SceneObject()->AddComponent<Hud::HUDProfilePanel>();
    // The profile panel stands in the top left corner, its two buttons side by side.
    At(*profile, {0.0F, 1.0F}, {20.0F, -20.0F});
    profile->SetSizeDelta({220.0F, 100.0F});
    UXLibButton* companyButton = KitButton(*profile, "CompanyButton", Icons::Company);
    At(*companyButton->MainRT(), {0.0F, 0.5F}, {0.0F, 0.0F});
    panel->_companyButton = Engine::Ref<UXLibButton>(companyButton);
    UXLibButton* badgeButton = KitButton(*profile, "EraBadgeButton");
    At(*badgeButton->MainRT(), {1.0F, 0.5F}, {0.0F, 0.0F});
    panel->_eraBadgenButton = Engine::Ref<UXLibButton>(badgeButton);
    // The era badge is the face of its button: the player's era year on the era's colour.
    auto* badge = Popups::EraBadge(*badgeButton->SceneObject(), "EraBadge");
    Stretch(*badge->MainRT.Get(), {.Left = 6.0F, .Right = 6.0F, .Top = 6.0F, .Bottom = 6.0F});
    Stretch(Popups::RectOf(badge->Text.Get()));
    badge->Image->SetRaycastTarget(false);
    badge->Image->SetColor(HudFaceColour);
    panel->_eraBadge = Engine::Ref<Game::Presentation::SharedWidgets::EraBadgeBehaviour>(badge);
    Engine::UIRect* vip = Rect(*profile, "CircleVipIndicator");
    vip->SceneObject()->SetActive(false);
    panel->_circleVipIndicator = Engine::Ref<Engine::SceneObject>(vip->SceneObject());
    AddEraPassPanel(*profile);
}

// The account button: its gift picture, warning dot, countdown and the states that show them.
void AddNuvoIdButton(Engine::UIRect& holder) {
    auto* button = MemberButton<Hud::HUDNuvoIdButton>(holder, "NuvoIdButton", &Hud::HUDNuvoIdButton::_button, Icons::Account,
                                                      IconPlace::AboveLabel);
    Engine::UIRect& rect = *button->_button->MainRT();
    At(rect, {0.5F, 0.0F}, {0.0F, 0.0F});
    // Its states over it: the gift (fuel) in the upper left corner while a gift is due, the
    // countdown in the label's band while one is coming; the warning dot in the upper right one.
    auto* states = PanelStates(rect, "States", {button->_nuvoIdState, button->_dailyRewardState, button->_timerState});
    button->_stateManager = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>(states);
    Engine::UIRect& statesRect = Stretch(Popups::RectOf(states));
    for (int i = 0; i < statesRect.ChildCount(); ++i) Stretch(*dynamic_cast<Engine::UIRect*>(statesRect.GetChild(i)));
    Engine::UIRect& dailyReward = *dynamic_cast<Engine::UIRect*>(statesRect.GetChild(1));
    Engine::UIRect& coming = *dynamic_cast<Engine::UIRect*>(statesRect.GetChild(2));
    Engine::Image* gift = PanelImage(dailyReward, "GiftImage");
    At(Popups::RectOf(gift), Popups::Spot::TopLeft, {4.0F, -4.0F}, {40.0F, 40.0F});
    gift->SetRaycastTarget(false);
    Popups::ShowSprite(*gift, Icons::TrainFuel);
    button->_giftImage = Engine::Ref<Engine::Image>(gift);
    Engine::Image* warning = PanelImage(rect, "WarningNotification");
    At(Popups::RectOf(warning), Popups::Spot::TopRight, {-4.0F, -4.0F}, {24.0F, 24.0F});
    warning->SetColor(WarningDotColour);
    warning->SetRaycastTarget(false);
    button->_warningNotification = Engine::Ref<Engine::Image>(warning);
    Engine::UIRect* timer = Rect(coming, "Timer");
    Stretch(*timer).SetAnchorMax({1.0F, 0.36F});
    auto* timerComponent = timer->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    timerComponent->Text = Engine::Ref<Engine::TextComponent>(&Popups::Centre(*Text(*timer, "Time")));
    Stretch(Popups::RectOf(timerComponent->Text.Get()));
    button->_timer = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(timerComponent);
}

void AddButtons(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    // The left column at the screen's left edge, its buttons one under the other.
    Engine::UIRect* left = AddHolder(hud, canvas, Holder::LeftMiddle, "LeftMiddle");
    At(*left, {0.0F, 0.5F}, {20.0F, 0.0F});
    left->SetSizeDelta({100.0F, 600.0F});
    Engine::UIRect* leftButtons[] = {
        MemberButton<Hud::HUDNewsButton>(*left, "NewsButton", &Hud::HUDNewsButton::_button, Icons::News)->_button->MainRT(),
        MemberButton<Hud::HUDWeeklyTasksButton>(*left, "WeeklyTasksButton", &Hud::HUDWeeklyTasksButton::_button,
                                                Icons::WeeklyTasks)
            ->_button->MainRT(),
        MemberButton<Hud::HUDSettingsButton>(*left, "SettingsButton", &Hud::HUDSettingsButton::_button, Icons::Settings)
            ->_button->MainRT(),
        MemberButton<Hud::HUDSocialInviteButton>(*left, "SocialInviteButton", &Hud::HUDSocialInviteButton::_button,
                                                 Icons::SocialInvite)
            ->_button->MainRT(),
        MemberButton<Hud::HUDPiggyBanksButton>(*left, "PiggyBanksButton", &Hud::HUDPiggyBanksButton::_button,
                                               Icons::PiggyBanks)
            ->_button->MainRT(),
    };
    for (int i = 0; i < 5; ++i) At(*leftButtons[i], {0.5F, 1.0F}, {0.0F, -static_cast<float>(i) * 120.0F});
    ButtonBadge(*leftButtons[0], {{BadgeCode::MESSAGES_UNSEEN, BadgeMark::DOT_WITH_COUNT}});
    ButtonBadge(*leftButtons[1], {{BadgeCode::WEEKLY_TASKS_UNSEEN, BadgeMark::NEW_MARK},
                                  {BadgeCode::WEEKLY_TASKS_CLAIM, BadgeMark::DOT_WITH_COUNT}});
    ButtonBadge(*leftButtons[3], {{BadgeCode::SOCIAL_INVITE_REWARD, BadgeMark::DOT_EMPTY}});

    // The right column at the screen's right edge: the market, the offers row, the account.
    Engine::UIRect* right = AddHolder(hud, canvas, Holder::RightMiddle, "RightMiddle");
    At(*right, {1.0F, 0.5F}, {-20.0F, 0.0F}, {100.0F, 360.0F});
    Engine::UIRect& market = *MemberButton<Hud::HUDMarketButton>(*right, "MarketButton", &Hud::HUDMarketButton::_button, Icons::Market, IconPlace::AboveLabel)->_button->MainRT();
    At(market, {0.5F, 1.0F}, {0.0F, 0.0F});
    ButtonBadge(market, {{BadgeCode::OFFER_UNSEEN, BadgeMark::NEW_MARK}, {BadgeCode::OFFER_EXPIRE_SOON_UNSEEN, BadgeMark::DOT_EMPTY}});
    At(*MemberButton<Hud::HUDRegularShopButton>(*right, "RegularShopButton", &Hud::HUDRegularShopButton::ImageButton, Icons::RegularShop)
               ->ImageButton->MainRT(), {0.5F, 1.0F}, {0.0F, -110.0F});
    Engine::UIRect* offersRow = Rect(*right, "OffersRow");
    At(*offersRow, {1.0F, 0.5F}, {0.0F, 0.0F});
    auto* offersLayout = offersRow->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    auto* offers = MemberButton<Hud::HUDSpecialOffersButton>(*offersRow, "SpecialOffersButton", &Hud::HUDSpecialOffersButton::_button,
                                                             Icons::SpecialOffers, IconPlace::AboveLabel);
    offers->_layout = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>(offersLayout);
    ButtonBadge(*offers->_button->MainRT(), {{BadgeCode::OFFER_FULLSCREEN_UNSEEN, BadgeMark::NEW_MARK},
                                             {BadgeCode::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN, BadgeMark::DOT_EMPTY}});
    AddNuvoIdButton(*right);

    // The bottom bar along the screen's lower edge, its four buttons in a row.
    Engine::UIRect* bottom = AddHolder(hud, canvas, Holder::Bottom, "Bottom");
    At(*bottom, {0.5F, 0.0F}, {0.0F, 20.0F});
    bottom->SetSizeDelta({460.0F, 100.0F});
    Engine::UIRect* bottomButtons[] = {
        MemberButton<Hud::HUDTrainsButton>(*bottom, "TrainsButton", &Hud::HUDTrainsButton::ImageButton, Icons::Trains,
                                           IconPlace::AboveLabel)
            ->ImageButton->MainRT(),
        MemberButton<Hud::HUDWarehouseButton>(*bottom, "WarehouseButton", &Hud::HUDWarehouseButton::ImageButton, Icons::Warehouse)
            ->ImageButton->MainRT(),
        MemberButton<Hud::HUDDepotButton>(*bottom, "DepotButton", &Hud::HUDDepotButton::_button, Icons::Depot)->_button->MainRT(),
        MemberButton<Hud::HUDMapButton>(*bottom, "MapButton", &Hud::HUDMapButton::ImageButton, Icons::Map)->ImageButton->MainRT(),
    };
    for (int i = 0; i < 4; ++i) At(*bottomButtons[i], {0.0F, 0.5F}, {static_cast<float>(i) * 120.0F, 0.0F});
    ButtonBadge(*bottomButtons[2], {{BadgeCode::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN, BadgeMark::DOT_WITH_COUNT}});
    ButtonBadge(*bottomButtons[3], {{BadgeCode::REGION_UNSEEN, BadgeMark::NEW_MARK},
                                    {BadgeCode::REGION_LOCATION_UNLOCK, BadgeMark::DOT_EMPTY}});
    AddItemAnimationTarget(*bottomButtons[1], {}, true, 0);

    // The camera's two targets side by side at the top right, under the event panels' corner.
    Engine::UIRect* top = AddHolder(hud, canvas, Holder::Top, "Top");
    At(*top, {1.0F, 0.0F}, {-20.0F, 140.0F}, {220.0F, 100.0F});
    Row(*top);
    MemberButton<Hud::HUDCenterButton>(*top, "CenterButton", &Hud::HUDFocusButtonBase::_button, Icons::Trainyard);
    MemberButton<Hud::HUDCityButton>(*top, "CityButton", &Hud::HUDFocusButtonBase::_button, Icons::City);

    // The city's buttons in a row at the top centre: the way out in the middle. They are as tall as
    // the amounts' bars beside them, so that the world's markers under that band stay clear of them.
    constexpr float cityTopHeight = 80.0F;
    Engine::UIRect* cityTop = AddHolder(hud, canvas, Holder::CityTop, "CityTop");
    At(*cityTop, {0.5F, 1.0F}, {0.0F, -20.0F}, {580.0F, cityTopHeight});
    MemberButton<Hud::HUDCityCloseButton>(*cityTop, "CityCloseButton", &Hud::HUDFocusButtonBase::_button, Icons::Trainyard);
    At(*MemberButton<Hud::HUDRoadButton>(*cityTop, "RoadButton", &Hud::HUDRoadButton::_button, Icons::Road)->_button->MainRT(), {0.5F, 0.5F}, {-120.0F, 0.0F});
    At(*MemberButton<Hud::HUDBuildingsInventoryButton>(*cityTop, "BuildingsInventoryButton",
                                                          &Hud::HUDBuildingsInventoryButton::_button, Icons::BuildingsInventory)
               ->_button->MainRT(), {0.5F, 0.5F}, {-240.0F, 0.0F});
    At(*MemberButton<Hud::HUDShopResidentialBuildingsButton>(*cityTop, "ShopResidentialBuildingsButton",
                                                                &Hud::HUDShopResidentialBuildingsButton::_uxLibButton,
                                                                Icons::ResidentialShop)
               ->_uxLibButton->MainRT(), {0.5F, 0.5F}, {120.0F, 0.0F});
    At(*MemberButton<Hud::HUDShopServiceBuildingsButton>(*cityTop, "ShopServiceBuildingsButton",
                                                            &Hud::HUDShopServiceBuildingsButton::_uxLibButton,
                                                            Icons::ServiceShop)
               ->_uxLibButton->MainRT(), {0.5F, 0.5F}, {240.0F, 0.0F});
    for (int i = 0; i < cityTop->ChildCount(); ++i)
        if (auto* button = dynamic_cast<Engine::UIRect*>(cityTop->GetChild(i))) button->SetSizeDelta({100.0F, cityTopHeight});
}

void AddUniversalPanel(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    // The universal panel along the top, right of the amounts it joins.
    Engine::UIRect* universal = AddHolder(hud, canvas, Holder::UniversalPanel, "UniversalPanel");
    At(*universal, {0.0F, 1.0F}, {1160.0F, -20.0F}, {620.0F, 80.0F});
    auto* panel = universal->SceneObject()->AddComponent<Hud::HUDUniversalPanelManager>();
    panel->Layout = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>(
        universal->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
    for (int i = 0; i < UniversalPanelSlots; ++i) {
        UXLibButton* slot = KitButton(*universal, "Slot" + std::to_string(i), {}, IconPlace::Beside);
        slot->SceneObject()->SetActive(false);
        panel->MaterialButtons.emplace_back(slot);
        // A reward that flies into the slot lands on it.
        auto* config = slot->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig>();
        config->IsTargetObject = true;
        config->TargetObject = Engine::Ref<Engine::Transform>(slot->Transform());
        panel->MaterialCollectConfigs.emplace_back(config);
    }
    UXLibButton* action = KitButton(*universal, "ActionButton", {}, IconPlace::Beside);
    // Wide enough for a word beside its icon ("Benefits").
    Popups::RectOf(action).SetSizeDelta({UniversalActionWidth, 80.0F});
    action->SceneObject()->SetActive(false);
    panel->ActionButton = Engine::Ref<UXLibButton>(action);
    hud.UniversalPanelManager = Engine::Ref<Hud::HUDUniversalPanelManager>(panel);
}

// A tappable bar with its fill, its number and the named sub-parts after it.
Quarrowe::Common::UxLibrary::UXLibProgressBar* SubPartsBar(Engine::UIRect& parent, const std::string& name,
                                                           const std::vector<std::string>& subParts) {
    Quarrowe::Common::UxLibrary::UXLibProgressBar* bar = PanelBar(parent, name);
    Engine::UIRect& rect = *bar->MainRT();
    bar->Button = Engine::Ref<Engine::Button>(rect.SceneObject()->AddComponent<Engine::Button>());
    // The bar over its holder, pressed anywhere on it.
    Stretch(rect);
    if (auto* graphic = rect.SceneObject()->GetComponent<Engine::Graphic>()) graphic->SetRaycastTarget(true);
    Popups::GivePressSurfaces(*rect.SceneObject());
    for (const std::string& subPart : subParts) {
        // Each over the whole bar, its text over it.
        Engine::UIRect* holder = &Stretch(*Rect(rect, subPart));
        Engine::TextComponent* label = &Popups::Centre(*Text(*holder, "Label"));
        Stretch(Popups::RectOf(label));
        bar->SubComponents.push_back({subPart, Engine::Ref<Engine::UIRect>(holder), {}, Engine::Ref<Engine::TextComponent>(label)});
    }
    return bar;
}

// The warehouse bar; its full look (sub-part 0) stands in for the fill at the capacity.
void AddWarehouseCollect(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    Engine::UIRect* holder = AddHolder(hud, canvas, Holder::WarehouseCollect, "WarehouseCollect");
    At(*holder, {0.0F, 0.0F}, {20.0F, 20.0F}, {320.0F, 80.0F});
    Quarrowe::Common::UxLibrary::UXLibProgressBar* bar = SubPartsBar(*holder, "WarehouseBar", {"Full"});
    bar->SubComponents.front().MainHolder->SceneObject()->SetActive(false);
    BesideIcon(*bar, Icons::Warehouse);
    auto* warehouse = holder->SceneObject()->AddComponent<Hud::HUDWarehouseCollectBehaviour>();
    warehouse->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(bar);
}

// The city's population bar: its full look, the pulse a tap plays and the "population / end"
// label; the population tooltip opens at its anchor.
void AddPopulationProgress(HUDManagerBehaviour& hud, Engine::UIRect& canvas) {
    Engine::UIRect* holder = AddHolder(hud, canvas, Holder::PopulationProgress, "PopulationProgress");
    At(*holder, {0.0F, 1.0F}, {20.0F, -140.0F}, {320.0F, 60.0F});
    Quarrowe::Common::UxLibrary::UXLibProgressBar* bar =
        SubPartsBar(*holder, "PopulationBar", {"Full", "Pulse", "Population"});
    bar->SubComponents.front().MainHolder->SceneObject()->SetActive(false);
    // The bar's own figure on its left half, the population and the milestone's end on its right.
    Engine::UIRect& populationFigures = Stretch(*bar->SubComponents[2].MainHolder);
    populationFigures.SetAnchorMin({0.5F, 0.0F});
    Engine::UIRect& ownFigure = Stretch(Popups::RectOf(bar->Text.Get()));
    ownFigure.SetAnchorMax({0.5F, 1.0F});
    Stretch(Popups::RectOf(bar->SubComponents[2].Text.Get()));
    BesideIcon(*bar, Icons::Population);
    auto* population = holder->SceneObject()->AddComponent<Hud::HUDPopulationProgress>();
    population->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(bar);
    Engine::UIRect* anchor = Rect(*holder, "PopulationTooltipPoint");
    auto* tooltip = anchor->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::PopulationInfoTooltipManager>();
    tooltip->_tooltipPointRT = Engine::Ref<Engine::UIRect>(anchor);
    population->_populationInfoTooltipManager =
        Engine::Ref<Game::Presentation::SharedWidgets::PopulationInfoTooltipManager>(tooltip);
}

// The era goal toast at the top centre, under the amounts: the goal's picture and name over a
// background, the whole toast the button to the headquarters. Its panel shows and hides by the
// wishes of the HUD state, the screen and the achievements switch; the toast's own component
// stays outside it, so that its queue and timer go on while the panel is hidden.
void AddAchievementNotification(Engine::UIRect& canvas) {
    Engine::UIRect* root = Rect(canvas, "AchievementNotification");
    At(*root, {0.5F, 1.0F}, {0.0F, -220.0F}, {640.0F, 140.0F});
    auto* toast = root->SceneObject()->AddComponent<Game::Presentation::UI::SharedComponents::AchievementNotificationBehaviour>();
    Engine::UIRect* panel = Rect(*root, "Panel");
    Stretch(*panel);
    toast->_achievementNotificationPanel = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibObjectVisibilityController>(
        panel->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibObjectVisibilityController>());
    Engine::UIRect* holder = Rect(*panel, "MainHolder");
    Stretch(*holder);
    toast->_mainHolder = Engine::Ref<Engine::UIRect>(holder);
    Engine::UIRect* background = Rect(*holder, "Background");
    Stretch(*background);
    background->SceneObject()->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    toast->_backgroundRT = Engine::Ref<Engine::UIRect>(background);
    Engine::UIRect* content = Rect(*holder, "Content");
    Stretch(*content);
    toast->_contentHolder = Engine::Ref<Engine::UIRect>(content);
    Engine::Image* image = PanelImage(*content, "AchievementImage");
    At(image, {0.0F, 0.5F}, {20.0F, 0.0F}, {100.0F, 100.0F});
    image->SetRaycastTarget(false);
    toast->_achievementImage = Engine::Ref<Engine::Image>(image);
    Engine::TextComponent* name = Text(*content, "AchievementName");
    At(name, {0.0F, 1.0F}, {140.0F, -20.0F}, {460.0F, 50.0F});
    toast->_achievementName = Engine::Ref<Engine::TextComponent>(name);
    Quarrowe::Common::UxLibrary::UXLibProgressBar* bar = PanelBar(*content, "ProgressBar");
    At(*bar->MainRT(), {0.0F, 0.0F}, {140.0F, 20.0F}, {460.0F, 30.0F});
    toast->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(bar);
    // The claim button lies over the whole toast, under its picture, texts and bar, which leave a
    // finger's touch to it.
    for (Engine::Graphic* graphic : content->SceneObject()->GetComponentsInChildren<Engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
    UXLibButton* claim = KitButton(*content, "ClaimButton");
    Stretch(*claim->MainRT());
    claim->MainRT()->SetSiblingIndex(0);
    toast->_claimButton = Engine::Ref<UXLibButton>(claim);
    holder->SceneObject()->SetActive(false);
}

} // namespace

void BuildHud(Engine::UIRect& canvas) {
    Engine::SceneObject* object = canvas.SceneObject();
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>()->SetSortingOrder(HudSortingOrder);
    auto* raycaster = object->AddComponent<Engine::GraphicRaycaster>();
    auto* hud = object->AddComponent<HUDManagerBehaviour>();
    hud->CanvasHitTester = Engine::Ref<Engine::Behaviour>(raycaster);
    // The HUD's graph: a visibility change ends with its completion, which gives the taps back.
    auto* graph = object->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    hud->Animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    AddAmounts(*hud, canvas);
    AddProfile(*hud, canvas);
    AddButtons(*hud, canvas);
    AddUniversalPanel(*hud, canvas);
    // The warehouse bar at the bottom left, the population bar under the profile, the city's
    // bottom bar along the lower edge.
    AddWarehouseCollect(*hud, canvas);
    AddEventPanels(*hud, canvas);
    AddPopulationProgress(*hud, canvas);
    AddAchievementNotification(canvas);
    At(*AddHolder(*hud, canvas, Holder::CityBottom, "CityBottom"), {0.5F, 0.0F}, {0.0F, 20.0F}, {600.0F, 100.0F});
    Engine::UIRect* decoration = Rect(canvas, "CityDecoration");
    decoration->SceneObject()->SetActive(false);
    hud->CityDecoration = Engine::Ref<Engine::UIRect>(decoration);
    Popups::GivePressSurfaces(*object);
    object->SetActive(true);
}

} // namespace Content::Templates
