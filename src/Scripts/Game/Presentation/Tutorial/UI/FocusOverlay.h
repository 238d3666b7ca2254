#pragma once
// The focus overlay of the tutorial canvas: answers the channel's ShowFocusOverlay and
// HideFocusOverlay with its cut-out mask (always the rectangular shape; the alpha is not used).
#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Engine {
class Transform;
}

namespace Game::Presentation::Tutorial {

class TutorialMaskBehaviour;

class FocusOverlay final : public Engine::Cloneable<FocusOverlay> {
public:
    FocusOverlay() = default;
    FocusOverlay(const FocusOverlay& other)
        : Engine::Cloneable<FocusOverlay>(other), TutorialMask(other.TutorialMask), SizeOffset(other.SizeOffset) {}

    Engine::Ref<TutorialMaskBehaviour> TutorialMask;
    // Screen units added to the cut-out's width and height.
    Engine::Vector2 SizeOffset;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(TutorialMask); }
    std::string TypeName() const override { return "FocusOverlay"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShow(Engine::Transform* element, float duration, float alpha);
    void OnHide(float duration);
    bool _subscribed = false;
};

} // namespace Game::Presentation::Tutorial
