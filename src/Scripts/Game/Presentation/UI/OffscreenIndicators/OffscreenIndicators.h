#pragma once
// An arrow badge at the screen's edge pointing at a world object the player cannot see (the fuel
// train, a building ready to claim or not seen yet, the headquarters with an era goal to claim).
// Shown only while its target's screen point lies outside the off-screen rect; it sits on the
// border rect at the point nearest the target, turns its arrow towards it and grows with the
// distance. Any popup but the region popup on top hides every indicator. A tap focuses the world
// camera on the target. Owners instantiate a kind's template, call Init and destroy it when the
// target needs no pointing at any more.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "Engine/CameraProjection.h"
#include "Engine/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation::UI::OffscreenIndicators {

class OffscreenIndicatorBehaviour final
    : public Engine::Cloneable<OffscreenIndicatorBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Engine::SceneObject> _indicator;
    Engine::Ref<Engine::SceneObject> _indicatorArrow;
    Engine::Ref<Engine::UIRect> _offscreenRect;
    Engine::Ref<Engine::UIRect> _borderRect;
    float _minIndicatorScale = 0.6F;
    float _maxIndicatorScale = 0.9F;
    float _offscreenIndicatorScaleDistance = 2000.0F;

    // Follows the target from now on: one refresh at once, then one a frame.
    void Init(Engine::Transform* transformToFollow);
    Engine::Transform* GetTransformToFollow() const { return _transformToFollow.Get(); }
    void SetIndicationActivation(bool isActive);
    bool IsIndicationActive() const;
    bool IsAnyPopupOpened() const noexcept { return _isAnyPopupOpened; }

    // The rect on the screen (the UI canvas works in screen coordinates).
    static Engine::Rect UIRectToScreenSpace(const Engine::UIRect& rect);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_indicator);
        map(_indicatorArrow);
        map(_offscreenRect);
        map(_borderRect);
        map(_transformToFollow);
    }
    std::string TypeName() const override { return "OffscreenIndicatorBehaviour"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnPopupOpened(const Popup::OnPopupOpened& evt);
    void OnPopupClosed(const Popup::OnPopupClosed& evt);
    void CheckPopups();

    // What a placement depends on, compared bit for bit (the same bits place the same; one block
    // compare, where thirty float compares cost more than the rest of an unchanged frame's check):
    // the target's and the two rects' places, the rects' geometry and the camera's projection.
    struct PlacementInputs {
        std::array<float, 30> Values{};
        std::uint64_t Geometry = 0;
        friend bool operator==(const PlacementInputs& a, const PlacementInputs& b) noexcept {
            return a.Geometry == b.Geometry && std::memcmp(a.Values.data(), b.Values.data(), sizeof a.Values) == 0;
        }
    };
    // With kept given, the rects' values are taken from it: their world revisions are unchanged
    // since.
    static PlacementInputs InputsOf(const Engine::Transform& target, const Engine::Camera& camera,
                                    const Engine::UIRect& offscreen, const Engine::UIRect& border,
                                    const PlacementInputs* kept);
    void Placed(const PlacementInputs& inputs);

    Engine::Ref<Engine::Transform> _transformToFollow;
    bool _isAnyPopupOpened = false;
    bool _registered = false;
    // The last placement's inputs and whether it showed the indicator (none after Init).
    bool _hasPlacement = false;
    PlacementInputs _lastInputs;
    bool _lastShown = false;
    // The rects' world revisions at the last placement check (0: none).
    std::uint64_t _offscreenRevision = 0;
    std::uint64_t _borderRevision = 0;
};

// The kinds differ only in their templates. A tap (no drag) focuses the camera on the target.
class OffscreenIndicatorKind : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext>,
                               public Engine::IPointerClickHandler {
public:
    void Init(Engine::Transform* transformToFollow);
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    OffscreenIndicatorBehaviour* Indicator() const { return _offscreenIndicator.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_offscreenIndicator); }

protected:
    OffscreenIndicatorKind() = default;
    OffscreenIndicatorKind(const OffscreenIndicatorKind&) = default;

    Engine::Ref<OffscreenIndicatorBehaviour> _offscreenIndicator;
};

class FuelOffscreenIndicatorBehaviour final : public Engine::Cloneable<FuelOffscreenIndicatorBehaviour, OffscreenIndicatorKind> {
public:
    // Filled by the owner with the station's available over its total capacity.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> ProgressBar;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        OffscreenIndicatorKind::RemapReferences(map);
        map(ProgressBar);
    }
    std::string TypeName() const override { return "FuelOffscreenIndicatorBehaviour"; }
};

class NewOffscreenIndicatorBehaviour final : public Engine::Cloneable<NewOffscreenIndicatorBehaviour, OffscreenIndicatorKind> {
public:
    std::string TypeName() const override { return "NewOffscreenIndicatorBehaviour"; }
};

class BuildUpgradeOffscreenIndicatorBehaviour final
    : public Engine::Cloneable<BuildUpgradeOffscreenIndicatorBehaviour, OffscreenIndicatorKind> {
public:
    std::string TypeName() const override { return "BuildUpgradeOffscreenIndicatorBehaviour"; }
};

class AchievementOffscreenIndicatorBehaviour final
    : public Engine::Cloneable<AchievementOffscreenIndicatorBehaviour, OffscreenIndicatorKind> {
public:
    std::string TypeName() const override { return "AchievementOffscreenIndicatorBehaviour"; }
};

} // namespace Game::Presentation::UI::OffscreenIndicators
