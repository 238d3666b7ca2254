#pragma once
// A UI object carrying a shine decoration, hidden from its creation until a feedback player plays
// it, and hidden again (its player stopped and forgotten) when stopped, disabled or destroyed.
// Play does not stop a player played before: callers stop first for a clean restart.
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Effects/IUXLibShineAnimations.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUXLibShineCanvas : public Engine::Behaviour {
public:
    BaseUXLibShineCanvas() = default;
    // A copy has no player.
    BaseUXLibShineCanvas(const BaseUXLibShineCanvas& other) : Engine::Behaviour(other) {}

    // The player driving this canvas, or nullptr. A player is a component; it is forgotten when it
    // goes away.
    IUXLibShineAnimations* System() const;

    virtual void DeactivateChildObjectsInAwake() = 0;
    virtual void Play(IUXLibShineAnimations* paramSystem);
    virtual void Stop();
    void ActivateObject() { SceneObject()->SetActive(true); }
    void DeactivateObject() { SceneObject()->SetActive(false); }

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    static float Width(const Engine::Ref<Engine::UIRect>& rect);
    static float Height(const Engine::Ref<Engine::UIRect>& rect);
    static void SetActive(const Engine::Ref<Engine::UIRect>& rect, bool active);

private:
    Engine::Ref<Engine::Component> _system;
};

// A light band sliding across a masked image, sideways or up and down.
template <bool Horizontal>
class UXLibLinearShineCanvas : public BaseUXLibShineCanvas {
public:
    Engine::Ref<Engine::UIRect> _maskHolder;
    Engine::Ref<Engine::UIRect> _shineImageHolder;
    bool _isOppositeDirection = false;

    float Duration() const noexcept { return _duration; }
    void SetDuration(float value) noexcept { _duration = value; }
    float LoopDelay() const noexcept { return _loopDelay; }
    void SetLoopDelay(float value) noexcept { _loopDelay = value; }
    float StartDelay() const noexcept { return _startDelay; }
    void SetStartDelay(float value) noexcept { _startDelay = value; }
    bool UseLongDistanceAnimation() const noexcept { return _useLongDistanceAnimation; }
    void SetUseLongDistanceAnimation(bool value) noexcept { _useLongDistanceAnimation = value; }

    void DeactivateChildObjectsInAwake() override { SetActive(_maskHolder, false); }
    // The distance is the mask's and the shine image's widths (heights) added.
    void Play(IUXLibShineAnimations* paramSystem) override {
        BaseUXLibShineCanvas::Play(paramSystem);
        // The graph shows the mask.
        SetActive(_maskHolder, false);
        UXLibShineAnimationData data;
        data.IsOppositeDirection = _isOppositeDirection;
        data.Distance = Horizontal ? Width(_maskHolder) + Width(_shineImageHolder)
                                   : Height(_maskHolder) + Height(_shineImageHolder);
        data.Duration = _duration;
        data.LoopDelay = _loopDelay;
        data.StartDelay = _startDelay;
        data.UseLongDistanceAnimation = _useLongDistanceAnimation;
        if (IUXLibShineAnimations* system = System()) {
            if constexpr (Horizontal) {
                system->PlayShineHorizontal(_maskHolder.Get(), _shineImageHolder.Get(), data);
            } else {
                system->PlayShineVertical(_maskHolder.Get(), _shineImageHolder.Get(), data);
            }
        }
    }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_maskHolder);
        map(_shineImageHolder);
    }

private:
    float _duration = 1.0F;
    float _loopDelay = 3.0F;
    float _startDelay = 0.0F;
    bool _useLongDistanceAnimation = false;
};

class UXLibHorizontalShineCanvas : public Engine::Cloneable<UXLibHorizontalShineCanvas, UXLibLinearShineCanvas<true>> {
public:
    std::string TypeName() const override { return "UXLibHorizontalShineCanvas"; }
};

class UXLibVerticalShineCanvas : public Engine::Cloneable<UXLibVerticalShineCanvas, UXLibLinearShineCanvas<false>> {
public:
    std::string TypeName() const override { return "UXLibVerticalShineCanvas"; }
};

// A shown decoration whose motion comes from other effects on its object.
class UXLibRotatingShineCanvas : public Engine::Cloneable<UXLibRotatingShineCanvas, BaseUXLibShineCanvas> {
public:
    void DeactivateChildObjectsInAwake() override {}
    std::string TypeName() const override { return "UXLibRotatingShineCanvas"; }
};

// Sparkles appearing one after another on a set of objects.
class UXLibObjectsShineCanvas : public Engine::Cloneable<UXLibObjectsShineCanvas, BaseUXLibShineCanvas> {
public:
    static constexpr float OBJECT_ANIMATION_INTERVAL = 0.5F;

    std::vector<Engine::Ref<Engine::UIRect>> _shineObjects;

    float LoopDelay() const noexcept { return _loopDelay; }
    void SetLoopDelay(float value) noexcept { _loopDelay = value; }
    float StartDelay() const noexcept { return _startDelay; }
    void SetStartDelay(float value) noexcept { _startDelay = value; }
    float MinStartObjectDelay() const noexcept { return _minStartObjectDelay; }
    void SetMinStartObjectDelay(float value) noexcept { _minStartObjectDelay = value; }
    float MaxStartObjectDelay() const noexcept { return _maxStartObjectDelay; }
    void SetMaxStartObjectDelay(float value) noexcept { _maxStartObjectDelay = value; }

    void DeactivateChildObjectsInAwake() override;
    // Corrects the delays in the fields first: the minimum at most the maximum, the loop delay at
    // least the maximum plus one object's interval.
    void Play(IUXLibShineAnimations* paramSystem) override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_shineObjects); }
    std::string TypeName() const override { return "UXLibObjectsShineCanvas"; }

private:
    float _loopDelay = 3.0F;
    float _startDelay = 0.0F;
    float _minStartObjectDelay = 0.1F;
    float _maxStartObjectDelay = 1.0F;
};

} // namespace Quarrowe::Common::UxLibrary
