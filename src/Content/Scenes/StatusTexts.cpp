/*
 * Builds the status texts in code: each builder creates rects, adds components to them and hands
 * the parts to the behaviours by setting their fields. AddStatusTexts makes one root canvas and
 * hangs the info line, the banner and the floating text under it, in that drawing order.
 * AddPreloaderText stands apart and works on a bar that the caller already has. The builders share
 * Anchored for placing and Label for text, and keep no pointer of their own after they return.
 */
#include "Content/Scenes/StatusTexts.h"

#include "Engine/AnimationCurve.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/FloatingNotificationTextBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameInfoBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/PreloaderSliderLocalization.h"
#include "Scripts/Utils/UISafeAreaAwareBehaviour.h"

namespace Content::Scenes {

namespace {

namespace SW = Game::Presentation::SharedWidgets;

// Above the popups (50), below the overlay effects (100): a lost connection and a refusal read over
// any popup.
constexpr int StatusTextsSortingOrder = 60;

// Both anchors sit on the same point, so the rect does not stretch with its parent and the size
// delta is its real size. The position is an offset from that anchor point.
Engine::UIRect* Anchored(const std::string& name, Engine::UIRect* parent, Engine::Vector2 anchor, Engine::Vector2 size,
                         Engine::Vector2 position = {}) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::TextComponent* Label(Engine::UIRect& rect) { return rect.SceneObject()->AddComponent<Engine::TextComponent>(); }

// The banner across the top of the screen with its countdown; hidden until a warning shows it.
void AddConnectionLostWarning(Engine::UIRect* canvas) {
    // The root has no size and only marks the top centre. The behaviour lives on it and takes the
    // banner as its holder, so hiding the banner leaves the behaviour's own object active.
    Engine::UIRect* root = Anchored("ConnectionLostWarning", canvas, {0.5F, 1.0F}, {0.0F, 0.0F});
    // The offset places the banner's centre: 60 units down with a height of 90 leaves 15 units
    // free above it.
    Engine::UIRect* banner = Anchored("Banner", root, {0.5F, 1.0F}, {900.0F, 90.0F}, {0.0F, -60.0F});
    // The image is no pointer target, so a press on the banner can go to what lies beneath.
    banner->SceneObject()->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::UIRect* time = Anchored("TimeText", banner, {0.5F, 0.5F}, {860.0F, 70.0F});
    auto* warning = root->SceneObject()->AddComponent<Game::Presentation::Popups::ConnectionLostWarningBehaviour>();
    warning->_holder = Engine::Ref<Engine::Component>(banner);
    warning->_timeText = Label(*time);
}

// The one floating text: it rises 150 units over its life and fades out in its last third.
void AddFloatingNotificationText(Engine::UIRect* canvas) {
    Engine::UIRect* rect = Anchored("FloatingNotificationText", canvas, {0.0F, 0.0F}, {800.0F, 80.0F});
    Engine::SceneObject& object = *rect->SceneObject();
    auto* group = object.AddComponent<Engine::CanvasGroup>();
    // Set on the group, so it covers the text child as well as this object.
    group->SetBlocksRaycasts(false);
    auto* fitter = object.AddComponent<Quarrowe::Common::Utils::TextFitterBehaviour>();
    Engine::TextComponent* text = Label(*Anchored("Text", rect, {0.5F, 0.5F}, {780.0F, 60.0F}));
    fitter->SetText(Engine::Ref<Engine::TextComponent>(text));
    // The container is the outer rect, the parent of the text, and also the rect that the floating
    // behaviour gets below.
    fitter->SetContainer(Engine::Ref<Engine::UIRect>(rect));
    auto* floating = object.AddComponent<SW::FloatingNotificationTextBehaviour>();
    floating->_text = text;
    floating->_uiRect = rect;
    floating->_canvasGroup = group;
    floating->_fitter = fitter;
    floating->_heightAnimation = Engine::AnimationCurve::EaseInOut(0.0F, 0.0F, 1.0F, 1.0F);
    Engine::AnimationCurve alpha;
    alpha.AddKey(0.0F, 1.0F);
    alpha.AddKey(2.0F / 3.0F, 1.0F);
    alpha.AddKey(1.0F, 0.0F);
    floating->_alphaAnimation = alpha;
}

// The info line in the bottom-left corner of the safe area, in small type below the HUD's lowest
// buttons (they stand 40 units above the bottom edge), so that it covers none of them.
constexpr float GameInfoFontSize = 22.0F;
constexpr Engine::Vector2 GameInfoSize{900.0F, 32.0F};
// With a height of 32 the line spans 4 to 36 units above the bottom edge, which keeps it under the
// buttons at 40.
constexpr Engine::Vector2 GameInfoInset{12.0F, 4.0F};

void AddGameInfo(Engine::UIRect* canvas) {
    Engine::UIRect* safeArea = Engine::UIRect::Create("SafeArea", Engine::Ref<Engine::Transform>(canvas));
    // Anchors at opposite corners with a zero size delta make this rect fill the canvas. The info
    // line hangs under it, not under the canvas, so it follows the rect when that changes.
    safeArea->SetAnchorMin({0.0F, 0.0F});
    safeArea->SetAnchorMax({1.0F, 1.0F});
    safeArea->SetSizeDelta({0.0F, 0.0F});
    safeArea->SceneObject()->AddComponent<Utils::UISafeAreaAwareBehaviour>();
    // Half the size is added because the position places the centre: 12 + 450 = 462 across and 4 +
    // 16 = 20 up.
    Engine::UIRect* rect = Anchored("GameInfo", safeArea, {0.0F, 0.0F}, GameInfoSize,
                                    GameInfoInset + GameInfoSize * 0.5F);
    Engine::TextComponent* label = Label(*rect);
    label->SetFontSize(GameInfoFontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    rect->SceneObject()->AddComponent<SW::GameInfoBehaviour>();
}

} // namespace

// Call it once per scene, since each call creates another canvas.
void AddStatusTexts() {
    Engine::UIRect* canvas = Engine::UIRect::Create("StatusTexts");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(StatusTextsSortingOrder);
    AddGameInfo(canvas);
    AddConnectionLostWarning(canvas);
    // Last, so it draws above the banner.
    AddFloatingNotificationText(canvas);
}

void AddPreloaderText(Engine::UIRect& loadingBar) {
    Engine::UIRect* rect = Anchored("LoadingText", &loadingBar, {0.5F, 0.5F}, {600.0F, 40.0F});
    // The localization and the layout share one object, while the label is a child of it, where
    // the layout can arrange it.
    auto* localization = rect->SceneObject()->AddComponent<SW::PreloaderSliderLocalization>();
    localization->_layout = rect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    localization->_loadingText = Label(*Anchored("Text", rect, {0.5F, 0.5F}, {600.0F, 40.0F}));
}

} // namespace Content::Scenes
