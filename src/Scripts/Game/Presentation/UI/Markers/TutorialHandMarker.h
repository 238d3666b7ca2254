#pragma once
// The world marker that carries the tutorial's hand over a world target: Init moves the given
// hand under the marker, at its centre.
#include <memory>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"

namespace Game::Presentation::UI::Markers {

class TutorialHandMarkerParameters : public MarkerBaseParameters {
public:
    TutorialHandMarkerParameters(Engine::UIRect* tutorialHand, float x, float y, float z)
        : MarkerBaseParameters(x, y, z), TutorialHand(tutorialHand) {}

    Engine::Ref<Engine::UIRect> TutorialHand;
};

class TutorialHandMarker final
    : public Engine::Cloneable<TutorialHandMarker, MarkerBase<TutorialHandMarkerParameters>> {
public:
    using MarkerBase<TutorialHandMarkerParameters>::Init;
    void Init(const std::shared_ptr<TutorialHandMarkerParameters>& data) override {
        if (data == nullptr) return;
        Engine::UIRect* hand = data->TutorialHand.Get();
        if (hand == nullptr) return;
        hand->SetParent(Engine::Ref<Engine::Transform>(Transform()), false);
        hand->SetAnchoredPosition(Engine::Vector2(0.0F, 0.0F));
    }

    std::string TypeName() const override { return "TutorialHandMarker"; }
};

} // namespace Game::Presentation::UI::Markers
