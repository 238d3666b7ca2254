#pragma once
// Puts one vehicle onto the curved rail path: each bogie at its own point of the path, turned
// along the path there, and the body between the first and the last bogie, pointing from the last
// to the first. Placement runs in two phases for the whole convoy: every vehicle computes its
// poses, the train root is placed, then every vehicle applies them. Bogies ease into their new
// heading (a fraction BogieRotationSpeed x frame time of the remaining turn per frame) while their
// positions follow at once.
//
// A vehicle has one offset per bogie; a missing offset counts as 0, and a vehicle without bogies
// sits with its origin on the path at its offset, turned as the convoy.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/LookRotationMemo.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"


namespace Game::Presentation::Train::Articulation {

class RailroadArticulation : public Engine::Cloneable<RailroadArticulation> {
public:
    static constexpr float BogieRotationSpeed = 5.0f;

    Engine::Ref<Engine::Transform> BodyTransform;
    // Front first.
    std::vector<Engine::Ref<Engine::Transform>> Bogies;
    // Per bogie, its distance from the vehicle's origin along the vehicle (positive to the front).
    std::vector<float> BogieOffsets;
    // How far the body sits from the bogies' midpoint toward the first bogie.
    float BodyOffset = 0.0f;
    bool DebugLog = false;

    void CalculatePositionsRotations(const Model::Train::NavigationPath& path, float pathOffset, bool vehicleReversed,
                                     const Engine::Quaternion& railroadRotation);
    // Poses calculated the same as the last applied ones, on a vehicle settled (below) when they
    // were, place nothing.
    void ApplyCalculatedPositionsRotations();
    // Whether applying the poses of the last calculation again would leave every part as it
    // stands: the last application left the bogies and the body as it found them and the vehicle
    // where the one before put it, each bogie had turned into its pose, nothing has moved the
    // parts since, and the offsets are the ones calculated with.
    bool IsSettled() const;
    // Body and bogies back to the local poses saved at creation (the bogies only while their
    // number is unchanged); nothing without a body.
    void ResetPositionsRotations();
    // A bogie's offset along the vehicle: the z of its origin in this node's space; 0 (and an
    // error line) for an index outside the bogie list.
    float CalculateBogieOffset(int index) const;

    // The last calculation's pose of a bogie (front first); as before the first placement: at the
    // origin, turned from forward to up. An index outside the bogies is an ArgumentOutOfRangeException.
    std::size_t CalculatedBogieCount() const noexcept { return _bogiePoses.size(); }
    Engine::Vector3 CalculatedBogiePosition(std::size_t index) const { return CalculatedBogie(index).Position; }
    Engine::Quaternion CalculatedBogieRotation(std::size_t index) const { return CalculatedBogie(index).Rotation; }
    Engine::Vector3 CalculatedBodyPosition() const noexcept { return _calculatedBodyPosition; }
    Engine::Quaternion CalculatedBodyRotation() const noexcept { return _calculatedBodyRotation; }
    Engine::Vector3 CalculatedBogieDirection() const noexcept { return _calculatedBogieDirection; }
    // Whether the vehicle stands where the last application placed it in the world, nothing having
    // moved it or an ancestor since; `position` then gets that place (within rounding of its world
    // position, without a walk up the hierarchy).
    bool StandsWherePlaced(Engine::Vector3& position) const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(BodyTransform);
        map(Bogies);
    }
    std::string TypeName() const override { return "RailroadArticulation"; }

protected:
    void Awake() override;

private:
    // A transform's world pose, inverted once for the objects placed directly below it, instead of
    // a walk up the hierarchy for each world placement. Only where the world placement is a
    // rotation, a translation and a scale per axis: every ancestor of the transform scales
    // uniformly. The local rotation a child gets is the one a world placement gives; the local
    // position the same within rounding. A null transform holds nothing.
    struct PlacementSpace {
        PlacementSpace() = default;
        explicit PlacementSpace(const Engine::Transform* owner);
        static bool IsUniform(const Engine::Vector3& s) noexcept { return s.x == s.y && s.y == s.z; }
        void Set(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Engine::Vector3& scale);
        bool Holds(const Engine::Transform& child) const noexcept { return Usable && child.Parent() == Owner; }
        // Where the child goes for that world placement.
        void Place(Engine::Transform& child, const Engine::Vector3& position, const Engine::Quaternion& rotation) const;
        Engine::Vector3 LocalPoint(const Engine::Vector3& world) const noexcept;
        static float SafeDivide(float value, float by) noexcept {
            return by == 1.0f ? value : by == 0.0f ? 0.0f : value / by;
        }

        const Engine::Transform* Owner = nullptr;
        bool Usable = false;
        Engine::Vector3 Position;
        Engine::Quaternion Rotation = Engine::Quaternion::identity;
        Engine::Quaternion InverseRotation = Engine::Quaternion::identity;
        Engine::Vector3 Scale = Engine::Vector3::one;
    };
    // The parent's space, kept while its world pose stands.
    const PlacementSpace& ParentSpace(const Engine::Transform* parent);
    // This vehicle's space once placed in the parent's.
    PlacementSpace OwnSpace(const Engine::Transform& own, const PlacementSpace& parentSpace) const;

    void CreateCalculatedLists();
    void SaveBasePositionsRotations();
    void CheckBodyTransform();
    void LogMissingBody() const;
    void CalculatePoses(const Model::Train::NavigationPath& path, float pathOffset, bool vehicleReversed,
                        const Engine::Quaternion& railroadRotation);
    void PlaceBogie(std::size_t index, const Model::Train::NavigationPath& path, float pathOffset, bool reversed);
    // The up the body turns about: halfway between the first and the last bogie's up, kept for
    // bogies turned as at the last call.
    const Engine::Vector3& BodyUp(const Engine::Quaternion& front, const Engine::Quaternion& back);
    // Keeps the local poses of each bogie and the body, in order.
    void KeepParts();
    bool PartsAsApplied() const;

    // Per bogie, read and written together every frame: its calculated pose, its rotation kept for
    // a bogie still on the same stretch of the path, and where on the path its last pose lay.
    struct BogiePose {
        Engine::Vector3 Position;
        Engine::Quaternion Rotation = Engine::Quaternion::identity;
        Engine::LookRotationMemo Look;
        Model::Train::NavigationPath::Cursor Cursor;
        // The offset it was calculated with.
        float Offset = 0.0f;
    };
    std::vector<BogiePose> _bogiePoses;
    const BogiePose& CalculatedBogie(std::size_t index) const;
    // A bogie's offset as placing reads it: a missing one counts as 0.
    float BogieOffset(std::size_t index) const noexcept {
        return index < BogieOffsets.size() ? BogieOffsets[index] : 0.0f;
    }
    // For a vehicle without bogies: where on the path its last pose lay.
    Model::Train::NavigationPath::Cursor _originCursor;
    Engine::LookRotationMemo _bodyLook;
    Engine::Quaternion _bodyUpFront;
    Engine::Quaternion _bodyUpBack;
    Engine::Vector3 _bodyUp;
    bool _bodyUpKnown = false;
    Engine::Vector3 _calculatedBodyPosition;
    Engine::Quaternion _calculatedBodyRotation = Engine::Quaternion::identity;
    Engine::Vector3 _calculatedBogieDirection;
    std::vector<Engine::Vector3> _baseBogiePositions;
    std::vector<Engine::Quaternion> _baseBogieRotations;
    Engine::Vector3 _baseBodyPosition;
    Engine::Quaternion _baseBodyRotation = Engine::Quaternion::identity;
    bool _isMissingBodyTransformReported = false;
    // What the last application left: the parts' local poses, the vehicle's world revision and
    // local pose, and whether it was settled.
    std::vector<std::pair<Engine::Vector3, Engine::Quaternion>> _appliedParts;
    std::uint64_t _appliedRevision = 0;
    // Whether the last application put the vehicle at the calculated body position.
    bool _placedAtBody = false;
    Engine::Vector3 _placedPosition;
    Engine::Vector3 _appliedPosition;
    Engine::Quaternion _appliedRotation = Engine::Quaternion::identity;
    bool _settled = false;
    // Whether the last calculation gave other poses than the one before (true once applied, until
    // calculated again).
    bool _calculationMoved = true;
    PlacementSpace _parentSpace;
    std::uint64_t _parentSpaceRevision = 0;
    float _calculatedBodyOffset = 0.0f;
};

} // namespace Game::Presentation::Train::Articulation
