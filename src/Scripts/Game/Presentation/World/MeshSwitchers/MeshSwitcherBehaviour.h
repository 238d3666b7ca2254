#pragma once
// Shows the mesh variants of a building that belong to an index and hides the others: at once, or
// animated, the appearing parts rising from below and the disappearing ones sinking, all together
// or as a wave across the building, optionally with dust timed to each part. A part of a variant
// is a direct child of the variant's root. During an animation the tweens and delayed calls carry
// the state; a new selection compares against the active flags of that moment and running tweens
// go on. The part tweens die with the switcher's own scene object, the delayed calls do not.
#include <optional>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"

namespace Game::Presentation::World {

class MeshSwitcherBehaviour final
    : public Engine::Cloneable<MeshSwitcherBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Which variants an index i shows, by list position p.
    enum class SwitchMode : int {
        // p == i
        Switch = 0,
        // p <= i
        Additive = 1,
        // p >= i
        Subtractive = 2,
    };

    struct Animation {
        // Seconds until every part has arrived; 0 when nothing was animated.
        float Time = 0.0F;
        // Every tween and delayed call made, in creation order; absent when nothing was animated.
        std::optional<std::vector<Engine::Tween>> Tweens;
    };

    SwitchMode Mode = SwitchMode::Switch;
    // The variants in index order; empty entries are skipped.
    std::vector<Engine::Ref<Engine::SceneObject>> Meshes;

    // The index is clamped to the list. True when at least one variant is meant to be shown;
    // false, changing nothing, for an empty list or a mode that shows nothing. parameters may be
    // null unless animated (NullReferenceException when an animation needs them).
    bool SelectMesh(int index, bool animated, const MeshSwitchAnimParameters* parameters);
    bool SelectMesh(int index, bool animated, const MeshSwitchAnimParameters* parameters, Animation& animation);
    // Selecting the index would reveal its last variant, which is now hidden.
    bool WillSwitchMesh(int index) const;
    // The last index that left a variant shown; -1 until then.
    int Index() const noexcept { return _index; }

    // A part's wave delay for its wave value.
    static float CalculateAnimDelay(float value, float min, float max, const MeshSwitchAnimParameters& parameters);
    // The length of the component-wise product of the position and the normalised direction.
    static float WaveValue(const Engine::Vector3& position, const Engine::Vector3& direction);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Meshes); }

private:
    static bool ShownFor(SwitchMode mode, int position, int index);
    // The last entry the index would show; null when none.
    Engine::SceneObject* LastShown(int index) const;
    Animation AnimateMeshes(const std::vector<Engine::SceneObject*>& appearing,
                            const std::vector<Engine::SceneObject*>& disappearing,
                            const MeshSwitchAnimParameters& parameters);

    int _index = -1;
};

} // namespace Game::Presentation::World
