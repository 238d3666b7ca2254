#include "Content/Templates/OffscreenIndicators.h"

#include <string>
#include <string_view>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UITemplates.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

namespace Content::Templates {

namespace {

namespace Indicators = Game::Presentation::UI::OffscreenIndicators;

// The target counts as off screen outside the screen less this margin; the badge sits inside the
// screen's edge by the border margin.
constexpr float OffscreenMargin = 40.0F;
// The badge keeps clear of the HUD: of its side columns left and right, of its top panels and bottom
// bar above and below.
const Engine::Vector2 BorderMargin{180.0F, 140.0F};
const Engine::Vector2 IndicatorSize{120.0F, 120.0F};

Engine::UIRect* Stretched(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 inset) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
    rect->SetAnchorMin(Engine::Vector2(0.0F, 0.0F));
    rect->SetAnchorMax(Engine::Vector2(1.0F, 1.0F));
    rect->SetOffsetMin(inset);
    rect->SetOffsetMax(-inset);
    return rect;
}
Engine::UIRect* Stretched(Engine::SceneObject& parent, const std::string& name, float inset) {
    return Stretched(parent, name, Engine::Vector2(inset, inset));
}

Engine::UIRect* Sized(Engine::SceneObject& parent, const std::string& name, const Engine::Vector2& size) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
    rect->SetSizeDelta(size);
    return rect;
}

// The indicator, its arrow (pointing up by default) and its icon (what it points at), over the two rects.
template <class TKind>
TKind* BuildIndicator(Engine::SceneObject& root, const std::string& name, std::string_view icon) {
    root.SetName(name);
    // Over the whole screen it is put under.
    if (auto* self = dynamic_cast<Engine::UIRect*>(root.Transform())) {
        self->SetAnchorMin(Engine::Vector2(0.0F, 0.0F));
        self->SetAnchorMax(Engine::Vector2(1.0F, 1.0F));
        self->SetOffsetMin(Engine::Vector2(0.0F, 0.0F));
        self->SetOffsetMax(Engine::Vector2(0.0F, 0.0F));
    }
    auto* indicator = root.AddComponent<Indicators::OffscreenIndicatorBehaviour>();
    indicator->_offscreenRect = Engine::Ref<Engine::UIRect>(Stretched(root, "OffscreenRect", OffscreenMargin));
    indicator->_borderRect = Engine::Ref<Engine::UIRect>(Stretched(root, "BorderRect", BorderMargin));
    Engine::UIRect* shown = Sized(root, "Indicator", IndicatorSize);
    shown->SceneObject()->SetActive(false);
    indicator->_indicator = Engine::Ref<Engine::SceneObject>(shown->SceneObject());
    Engine::UIRect* arrow = Sized(*shown->SceneObject(), "Arrow", IndicatorSize);
    // A dark badge under the icon, so that the icon reads over the world.
    arrow->SceneObject()->AddComponent<Engine::Image>()->SetColor(Popups::DarkFaceOverWorldColour);
    indicator->_indicatorArrow = Engine::Ref<Engine::SceneObject>(arrow->SceneObject());
    Popups::ShowSprite(*Sized(*shown->SceneObject(), "Icon", IndicatorSize * 0.6F)->SceneObject()->AddComponent<Engine::Image>(), icon);
    return root.AddComponent<TKind>();
}

void BuildFuelOffscreenIndicator(Engine::SceneObject& root) {
    auto* kind = BuildIndicator<Indicators::FuelOffscreenIndicatorBehaviour>(root, "FuelOffscreenIndicator", Icons::TrainFuel);
    auto* indicator = root.GetComponent<Indicators::OffscreenIndicatorBehaviour>();
    // Along the badge's bottom edge, below the icon rather than across it.
    Engine::UIRect* bar = Sized(*indicator->_indicator.Get(), "ProgressBar", Engine::Vector2(100.0F, 14.0F));
    Popups::At(*bar, Popups::Spot::Bottom, {0.0F, 8.0F});
    auto* progress = bar->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
    // The bar fills its image with the fuel waiting at the station, from the left over its dark track.
    auto* fill = Stretched(*bar->SceneObject(), "Fill", 0.0F)->SceneObject()->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    Popups::OverTrack(*fill);
    progress->Image = Engine::Ref<Engine::Image>(fill);
    kind->ProgressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(progress);
}

void BuildBuildUpgradeOffscreenIndicator(Engine::SceneObject& root) {
    BuildIndicator<Indicators::BuildUpgradeOffscreenIndicatorBehaviour>(root, "BuildUpgradeOffscreenIndicator", Icons::Trainyard);
}

void BuildNewOffscreenIndicator(Engine::SceneObject& root) {
    BuildIndicator<Indicators::NewOffscreenIndicatorBehaviour>(root, "NewOffscreenIndicator", Icons::Info);
}

void BuildAchievementOffscreenIndicator(Engine::SceneObject& root) {
    BuildIndicator<Indicators::AchievementOffscreenIndicatorBehaviour>(root, "AchievementOffscreenIndicator", Icons::Company);
}

} // namespace

void RegisterOffscreenIndicators() {
    Engine::UITemplates::Register(FuelOffscreenIndicatorKey, &BuildFuelOffscreenIndicator);
    Engine::UITemplates::Register(BuildUpgradeOffscreenIndicatorKey, &BuildBuildUpgradeOffscreenIndicator);
    Engine::UITemplates::Register(NewOffscreenIndicatorKey, &BuildNewOffscreenIndicator);
    Engine::UITemplates::Register(AchievementOffscreenIndicatorKey, &BuildAchievementOffscreenIndicator);
}

} // namespace Content::Templates
