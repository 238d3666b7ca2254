/*
 * Switches a building's variants by comparing the active flag each should have for an index with
 * the one it has now. SelectMesh either sets the differing flags at once or sorts those variants
 * into an appearing and a disappearing list for AnimateMeshes, which turns them into delayed
 * tweens. There the flags change around the movement, partly in callbacks that run after the call
 * has returned. In a wave, one range of wave values spans both lists, so rising and sinking parts
 * share the same timing.
 */
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchHideAfterAnim.h"
#include "System/Exception.h"

namespace Game::Presentation::World {

using Engine::Vector3;

namespace {

// Only direct children count as parts, inactive ones included; deeper nodes travel with their
// parent. A variant without children yields an empty list, so a wave moves nothing in it.
std::vector<Engine::Transform*> Parts(const Engine::SceneObject* root) {
    std::vector<Engine::Transform*> parts;
    const Engine::Transform* transform = root->Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) parts.push_back(transform->GetChild(i));
    return parts;
}

// The dust of one part: a cloud on the top face of its renderers' box, a margin wider.
struct Dust {
    // Null turns Spawn into a no-op, so the animation code can call it for each part without a
    // check.
    Managers::VisualUpgradeManager* Manager = nullptr;

    void Spawn(Engine::Transform* part, float duration, float delay) const {
        if (Manager == nullptr) return;
        const Engine::Bounds bounds = RenderUtils::GetTransformCombinedWorldBounds(part, true);
        const Vector3 size = bounds.Size();
        // Subtracting half the height along down moves up to the top face: a centre at height 4
        // with a size of 6 gives 7.
        const Vector3 position = bounds.Center() - Vector3::down * (size.y / 2.0F);
        Manager->SpawnTimedDustEffect(position, size + Vector3::one * Manager->DustAddedArea(), part, duration, delay);
    }
};

} // namespace

// For index 1 of three variants, Switch shows 1, Additive shows 0 and 1, and Subtractive shows 1
// and 2. A mode outside the enum shows nothing.
bool MeshSwitcherBehaviour::ShownFor(SwitchMode mode, int position, int index) {
    switch (mode) {
    case SwitchMode::Switch:
        return position == index;
    case SwitchMode::Additive:
        return position <= index;
    case SwitchMode::Subtractive:
        return position >= index;
    }
    return false;
}

bool MeshSwitcherBehaviour::SelectMesh(int index, bool animated, const MeshSwitchAnimParameters* parameters) {
    Animation ignored;
    return SelectMesh(index, animated, parameters, ignored);
}

bool MeshSwitcherBehaviour::SelectMesh(int index, bool animated, const MeshSwitchAnimParameters* parameters,
                                       Animation& animation) {
    // Cleared before any return, so a caller's reused Animation never keeps the tweens of an
    // earlier selection.
    animation = Animation{};
    if (Meshes.empty()) return false;
    std::vector<Engine::SceneObject*> appearing;
    std::vector<Engine::SceneObject*> disappearing;
    const int count = static_cast<int>(Meshes.size());
    // With three entries, -2 becomes 0 and 7 becomes 2. The upper bound must not fall below 0,
    // which is why the empty list returns first.
    const int clamped = std::clamp(index, 0, count - 1);
    Engine::SceneObject* lastShown = nullptr;
    for (int position = 0; position < count; ++position) {
        Engine::SceneObject* mesh = Meshes[static_cast<std::size_t>(position)].Get();
        if (mesh == nullptr) continue;
        const bool show = ShownFor(Mode, position, clamped);
        // One object listed twice is never hidden by its second listing.
        const bool shownEarlier = !show && mesh == lastShown;
        // Variants whose own flag already matches are left alone, so they take no part in an
        // animation. When animated, the flags stay as they are here and AnimateMeshes changes them
        // at the right moment.
        if (show != mesh->ActiveSelf() && !shownEarlier) {
            if (animated) {
                (show ? appearing : disappearing).push_back(mesh);
            } else {
                mesh->SetActive(show);
            }
        }
        if (show) lastShown = mesh;
    }
    // Stores the clamped index, and only if a non-null variant belongs to it.
    if (lastShown != nullptr) _index = clamped;
    if (animated && (!appearing.empty() || !disappearing.empty())) {
        // Parameters are needed only once some flag has to change; an animated call that finds
        // everything in place accepts null.
        if (parameters == nullptr) throw System::NullReferenceException();
        animation = AnimateMeshes(appearing, disappearing, *parameters);
    }
    return lastShown != nullptr;
}

// Uses the same clamping and mode rule as SelectMesh but changes nothing. Walking upwards lets the
// highest position win: Additive with index 1 gives entry 1, or entry 0 when entry 1 is empty.
Engine::SceneObject* MeshSwitcherBehaviour::LastShown(int index) const {
    if (Meshes.empty()) return nullptr;
    const int count = static_cast<int>(Meshes.size());
    const int clamped = std::clamp(index, 0, count - 1);
    Engine::SceneObject* last = nullptr;
    for (int position = 0; position < count; ++position) {
        Engine::SceneObject* mesh = Meshes[static_cast<std::size_t>(position)].Get();
        if (mesh != nullptr && ShownFor(Mode, position, clamped)) last = mesh;
    }
    return last;
}

// Tests the last variant alone. Going from 2 down to 1 in Additive mode answers false, because
// entry 1 is already active, although entry 2 would be hidden.
bool MeshSwitcherBehaviour::WillSwitchMesh(int index) const {
    const Engine::SceneObject* last = LastShown(index);
    return last != nullptr && !last->ActiveSelf();
}

// Direction (0, 0, 2) normalises to (0, 0, 1), so position (3, 5, -4) gives 4: the magnitude drops
// the sign. A direction of nearly zero length gives 0 for any position.
float MeshSwitcherBehaviour::WaveValue(const Vector3& position, const Vector3& direction) {
    const float length = direction.Magnitude();
    const Vector3 d = length > 0.00001F ? direction / length : Vector3::zero;
    return Vector3::Scale(position, d).Magnitude();
}

// With value 30, min 10, max 110, WaveSpeed 50 and WaveDuration 1.5, Speed gives 20 / 50 = 0.4 and
// Time gives 20 / 100 * 1.5 = 0.3. SpeedIfFaster compares the whole crossing, 100 / 50 = 2
// seconds, with 1.5 and so takes the Time result, 0.3.
float MeshSwitcherBehaviour::CalculateAnimDelay(float value, float min, float max,
                                                const MeshSwitchAnimParameters& parameters) {
    const auto bySpeed = [&] { return (value - min) / parameters.WaveSpeed; };
    const auto byTime = [&] { return (value - min) / (max - min) * parameters.WaveDuration; };
    switch (parameters.WaveDurationType) {
    case MeshSwitchWaveAnimDurationType::Speed:
        return bySpeed();
    case MeshSwitchWaveAnimDurationType::Time:
        return byTime();
    case MeshSwitchWaveAnimDurationType::SpeedIfFaster:
        return (max - min) / parameters.WaveSpeed < parameters.WaveDuration ? bySpeed() : byTime();
    }
    return 0.0F;
}

MeshSwitcherBehaviour::Animation MeshSwitcherBehaviour::AnimateMeshes(
    const std::vector<Engine::SceneObject*>& appearing, const std::vector<Engine::SceneObject*>& disappearing,
    const MeshSwitchAnimParameters& p) {
    PresentationContext* context = Context();
    Managers::VisualUpgradeManager* manager =
        context != nullptr ? context->GetManager<Managers::VisualUpgradeManager>() : nullptr;
    // Dust needs the manager's scene behaviour, which holds the dust and its margin.
    const Dust dust{p.SpawnDustEffect && manager != nullptr && manager->ActiveBehaviour() != nullptr ? manager
                                                                                                     : nullptr};
    std::vector<Engine::Tween> tweens;
    std::vector<Engine::Ref<Engine::SceneObject>> markers;
    // The search includes inactive objects, since these markers are normally off. They are kept as
    // Refs for the delayed call that switches them off again.
    for (const auto* list : {&appearing, &disappearing}) {
        for (Engine::SceneObject* variant : *list) {
            for (MeshSwitchHideAfterAnim* marker : variant->GetComponentsInChildren<MeshSwitchHideAfterAnim>(true)) {
                marker->SceneObject()->SetActive(true);
                markers.emplace_back(marker->SceneObject());
            }
        }
    }

    const Engine::SceneObject* owner = SceneObject();
    const Vector3 offset = Vector3::up * p.YOffset;
    // Part movements all go through here, so each is linked to the owner and listed in tweens. The
    // returned tween lets the Instant branch attach its callbacks.
    const auto move = [&](Engine::Transform* node, const Vector3& target, float duration, float delay,
                          Engine::Ease ease) {
        Engine::Tween tween =
            Engine::TransformTweens::LocalMove(node, target, duration).SetDelay(delay).SetEase(ease).SetLink(owner);
        tweens.push_back(tween);
        return tween;
    };

    float total = 0.0F;
    if (p.AnimType == MeshSwitchAnimType::Instant) {
        for (Engine::SceneObject* variant : appearing) {
            Engine::Transform* root = variant->Transform();
            // The resting position must be read before the root is shifted, as it is the tween's
            // target. The variant stays off until its tween starts, so it isn't seen waiting at
            // the offset position.
            const Vector3 rest = root->LocalPosition();
            variant->SetActive(false);
            root->SetLocalPosition(rest + offset);
            const Engine::Ref<Engine::SceneObject> shown(variant);
            move(root, rest, p.ShowTime, p.ShowStartDelay, p.ShowEasing).OnStart([shown] {
                if (shown) shown->SetActive(true);
            });
            for (Engine::Transform* part : Parts(variant)) dust.Spawn(part, p.ShowTime, p.ShowStartDelay);
        }
        for (Engine::SceneObject* variant : disappearing) {
            Engine::Transform* root = variant->Transform();
            const Engine::Ref<Engine::SceneObject> hidden(variant);
            move(root, root->LocalPosition() + offset, p.HideTime, p.HideStartDelay, p.HideEasing).OnComplete([hidden] {
                if (hidden) hidden->SetActive(false);
            });
            for (Engine::Transform* part : Parts(variant)) dust.Spawn(part, p.HideTime, p.HideStartDelay);
        }
        // Both sums count even if one list is empty: with the default values a pure show also
        // reports max(2.4, 1.0) = 2.4 seconds.
        total = std::max(p.HideTime + p.HideStartDelay, p.ShowTime + p.ShowStartDelay);
    } else if (p.AnimType == MeshSwitchAnimType::Wave) {
        // The extremes start reversed so that the first part replaces both. This pass has to
        // finish before any part is shifted, because the wave values come from current world
        // positions.
        float min = std::numeric_limits<float>::max();
        float max = std::numeric_limits<float>::lowest();
        for (const auto* list : {&appearing, &disappearing}) {
            for (Engine::SceneObject* variant : *list) {
                for (Engine::Transform* part : Parts(variant)) {
                    const float value = WaveValue(part->Position(), p.WaveDirection);
                    min = std::min(min, value);
                    max = std::max(max, value);
                }
            }
        }
        float running = 0.0F;
        for (Engine::SceneObject* variant : appearing) {
            // Unlike the Instant branch, the variant is active at once, and its parts wait at
            // their offset positions until their own delays have passed.
            variant->SetActive(true);
            for (Engine::Transform* part : Parts(variant)) {
                // Taken before the part is shifted below, so the delay follows from its resting
                // place.
                const float delay = CalculateAnimDelay(WaveValue(part->Position(), p.WaveDirection), min, max, p);
                running = std::max(running, delay);
                const Vector3 rest = part->LocalPosition();
                part->SetLocalPosition(rest + offset);
                move(part, rest, p.ShowTime, delay + p.ShowStartDelay, p.ShowEasing);
                dust.Spawn(part, p.ShowTime, delay + p.ShowStartDelay);
            }
        }
        for (Engine::SceneObject* variant : disappearing) {
            for (Engine::Transform* part : Parts(variant)) {
                const float delay = CalculateAnimDelay(WaveValue(part->Position(), p.WaveDirection), min, max, p);
                running = std::max(running, delay);
                move(part, part->LocalPosition() + offset, p.HideTime, delay + p.HideStartDelay, p.HideEasing);
                dust.Spawn(part, p.HideTime, delay + p.HideStartDelay);
            }
            const Engine::Ref<Engine::SceneObject> hidden(variant);
            // A variant may go off only after its last part has sunk. running is the largest delay
            // so far, appearing parts included, so it is never too short: 1.5 with the default
            // hide values gives 1.5 + 0.4 + 2.0 = 3.9 seconds.
            tweens.push_back(Tutorial::DelayedCall::To(
                [hidden] {
                    if (hidden) hidden->SetActive(false);
                },
                running + p.HideStartDelay + p.HideTime));
        }
        total = std::max(running + p.HideTime + p.HideStartDelay, running + p.ShowTime + p.ShowStartDelay);
    }

    // The markers go off together when the longest movement ends. Each Ref is tested because its
    // object may be gone by then.
    if (!markers.empty()) {
        tweens.push_back(Tutorial::DelayedCall::To(
            [markers] {
                for (const auto& marker : markers) {
                    if (marker) marker->SetActive(false);
                }
            },
            total));
    }
    return Animation{total, std::move(tweens)};
}

} // namespace Game::Presentation::World
