#pragma once
// The spinner a loading button shows while it waits: shown on the next frame (or after a delay),
// it turns its rect by RotationAngle every TimePerOneRotationAngle seconds, at most one step a
// frame, until it is hidden.
#include <limits>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Game::Presentation::UI {

class LoadingPanel final : public Engine::Cloneable<LoadingPanel> {
public:
    static constexpr float _showLoadingPanelDelay = 2.0F;

    LoadingPanel() = default;
    // A copy keeps the set-up and has nothing pending.
    LoadingPanel(const LoadingPanel& other)
        : Cloneable(other), Content(other.Content), AnimatedRect(other.AnimatedRect),
          RotationAngle(other.RotationAngle), TimePerOneRotationAngle(other.TimePerOneRotationAngle) {}

    Engine::Ref<Engine::SceneObject> Content;
    Engine::Ref<Engine::UIRect> AnimatedRect;
    float RotationAngle = 45.0F;
    float TimePerOneRotationAngle = 0.1F;

    void ShowNow() { _showLoadingPanelAfterTime = 0.0F; }
    void ShowAfterDelay() { _showLoadingPanelAfterTime = _showLoadingPanelDelay; }
    void Hide();
    bool IsPending() const noexcept { return _showLoadingPanelAfterTime != NotPending; }
    float Angle() const noexcept { return _angle; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Content);
        map(AnimatedRect);
    }
    std::string TypeName() const override { return "LoadingPanel"; }

protected:
    void Update() override;

private:
    static constexpr float NotPending = std::numeric_limits<float>::lowest();

    float _angle = 0.0F;
    float _time = 0.0F;
    float _showLoadingPanelAfterTime = NotPending;
};

} // namespace Game::Presentation::UI
