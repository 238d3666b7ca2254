// The construction elements on their own: how each rises, turns, settles and calls back.
#include <cmath>

#include "Engine/Math/Quaternion.h"
#include "Engine/Mesh.h"
#include "Engine/Random.h"
#include "VisualUpgradeFixture.h"

namespace VisualUpgradeTests {
namespace {

// Compares by distance, for positions reached by movement over time; the start position that Init
// sets at once is compared exactly instead.
void ExpectAt(const Transform* part, const Vector3& expected) {
    EXPECT_NEAR((part->LocalPosition() - expected).Magnitude(), 0.0F, 0.001F) << part->LocalPosition().ToString();
}

class VisualUpgradeElementsTest : public VisualUpgradeTest {
protected:
    // When a part name is given, moving must not be null, because it receives the child's
    // transform. Without a name it is not touched.
    template <class T>
    T* Element(const char* part = nullptr, Transform** moving = nullptr) {
        SceneObject* root = SceneObject::Create("Element");
        T* element = root->AddComponent<T>();
        if (part != nullptr) *moving = Part(*root, part);
        return element;
    }
    // Every element raises the same counter, so in a test with several elements the counts add up.
    // The lambda holds the fixture and must not outlive it.
    VU::VisualUpgradeHideCallback Count() {
        return [this](VU::VisualUpgradeElement*) { ++callbacks; };
    }
    int callbacks = 0;
};

TEST_F(VisualUpgradeElementsTest, HidingACraneMidSwingStopsItAtItsAngleAndLowersTheBody) {
    Transform* body = nullptr;
    auto* crane = Element<VU::VisualUpgradeCraneBehaviour>("Body", &body);
    crane->Crane = body;
    // The base heading is set before Init, so the swing is measured from 40 degrees and not from
    // zero.
    crane->Transform()->SetRotation(Engine::Quaternion::Euler(0, 40, 0));
    crane->Init(Count());
    EXPECT_EQ(body->LocalPosition(), Vector3(0, -40, 0));
    crane->Show();
    // The body rises 25 units from -40 and comes to rest at -15, not at zero as the other rising
    // parts do.
    RunFor(2.3);
    ExpectAt(body, Vector3(0, -15, 0));
    RunFor(1.0);
    const Engine::Quaternion turning = crane->Transform()->Rotation();
    const float fromBase = Engine::Quaternion::Angle(turning, Engine::Quaternion::Euler(0, 40, 0));
    EXPECT_LE(fromBase, 45.01F) << "within half the range of its base heading";
    crane->Hide();
    // Partway through the lowering the angle is frozen and no callback has come; 0.6 s after Hide
    // the body is down.
    RunFor(0.3);
    EXPECT_LT(Engine::Quaternion::Angle(crane->Transform()->Rotation(), turning), 0.01F) << "the swing stopped";
    EXPECT_EQ(callbacks, 0);
    RunFor(0.3);
    ExpectAt(body, Vector3(0, -40, 0));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(VisualUpgradeElementsTest, AFencePieceWaitsARandomPartOfItsDelayUnlessInitialisedToHideOnShow) {
    Transform* part = nullptr;
    auto* fence = Element<VU::VisualUpgradeFenceBehaviour>("Fence", &part);
    fence->Fence = part;
    fence->RandomDelay = 10.0F;
    // The random draw for the rise: 0.5 of 10 s.
    Engine::Random::SetScript({0.5, 0.5});
    fence->Init(Count());
    // This is the full range of 10 s. The wait itself is 0.5 * 10 = 5 s, so the piece has not
    // moved at 4.9 s and is up by 5.8 s.
    EXPECT_FLOAT_EQ(fence->UsedRandomDelay(), 10.0F);
    fence->Show();
    RunFor(4.9);
    EXPECT_EQ(part->LocalPosition(), Vector3(0, -5, 0)) << "still waiting";
    RunFor(0.9);
    ExpectAt(part, Vector3::zero);
    Engine::Random::ClearScript();

    // Hide on show: up and down without any wait, whatever RandomDelay is.
    fence->Init(Count(), true);
    // A second Init puts the raised piece back at its start at once.
    EXPECT_EQ(part->LocalPosition(), Vector3(0, -5, 0));
    // Hide is not called here: after 0.6 s there is no callback yet, and by 1.4 s the piece has
    // sunk on its own and called back once.
    fence->Show();
    RunFor(0.6);
    EXPECT_EQ(callbacks, 0);
    RunFor(0.8);
    EXPECT_EQ(callbacks, 1);
    ExpectAt(part, Vector3(0, -5, 0));
}

// The pedestal, the scaffold corner, the scaffolding line and the fence piece share their rise and
// sink: each starts at its own point, rises into place after its own wait and sinks back on Hide,
// calling back once it is down.
template <class T>
struct Rising;
// Rising has no general definition, so a type added to RisingElements without its own
// specialization does not compile.
template <>
struct Rising<VU::VisualUpgradeCranePedestalBehaviour> {
    static void Attach(VU::VisualUpgradeCranePedestalBehaviour& element, Transform* part) { element.Pedestal = part; }
    static Vector3 Start() { return {0, -20, 0}; }
    // Its start delay, then its rise.
    static constexpr double Up = 0.5 + 1.5;
};
template <>
struct Rising<VU::VisualUpgradeScaffoldCornerBehaviour> {
    static void Attach(VU::VisualUpgradeScaffoldCornerBehaviour& element, Transform* part) { element.Corner = part; }
    static Vector3 Start() { return {0, -20, 0}; }
    static constexpr double Up = 0.5 + 1.5;
};
template <>
struct Rising<VU::VisualUpgradeScaffoldingBehaviour> {
    static void Attach(VU::VisualUpgradeScaffoldingBehaviour& element, Transform* part) { element.ScaffoldLine = part; }
    static Vector3 Start() { return {0, -25, 0}; }
    // No start delay, just the rise.
    static constexpr double Up = 0.5;
};
template <>
struct Rising<VU::VisualUpgradeFenceBehaviour> {
    static void Attach(VU::VisualUpgradeFenceBehaviour& element, Transform* part) {
        element.Fence = part;
        // Takes out the random wait, so Up is the rise alone.
        element.RandomDelay = 0.0F;
    }
    static Vector3 Start() { return {0, -5, 0}; }
    static constexpr double Up = 0.5;
};

template <class T>
class VisualUpgradeRisingElementTest : public VisualUpgradeElementsTest {};

using RisingElements = ::testing::Types<VU::VisualUpgradeCranePedestalBehaviour, VU::VisualUpgradeScaffoldCornerBehaviour,
                                        VU::VisualUpgradeScaffoldingBehaviour, VU::VisualUpgradeFenceBehaviour>;
TYPED_TEST_SUITE(VisualUpgradeRisingElementTest, RisingElements);

TYPED_TEST(VisualUpgradeRisingElementTest, RisesFromItsStartAfterItsWaitAndSinksBackBeforeCallingBack) {
    using R = Rising<TypeParam>;
    Transform* part = nullptr;
    // The base class depends on the type parameter, so inherited names need this-> and the member
    // template needs the template keyword.
    auto* element = this->template Element<TypeParam>("Part", &part);
    R::Attach(*element, part);
    element->Init(this->Count());
    EXPECT_EQ(part->LocalPosition(), R::Start());
    element->Show();
    // With Up at 2.0 s the pedestal is checked at 1.8 s, still moving, and at 2.3 s, in place; the
    // fence, with 0.5 s, at 0.3 s and 0.8 s.
    this->RunFor(R::Up - 0.2);
    EXPECT_GT(part->LocalPosition().Magnitude(), 0.001F) << "still rising";
    this->RunFor(0.5);
    ExpectAt(part, Vector3::zero);
    EXPECT_EQ(this->callbacks, 0);
    element->Hide();
    // The sink ends between 0.3 s and 0.7 s after Hide, and the callback waits for it.
    this->RunFor(0.3);
    EXPECT_EQ(this->callbacks, 0);
    this->RunFor(0.4);
    ExpectAt(part, R::Start());
    EXPECT_EQ(this->callbacks, 1);
}

TEST_F(VisualUpgradeElementsTest, WorkersCallBackAtOnceAndDustOnlyAfterItSettles) {
    auto* workers = Element<VU::VisualUpgradeWorkerBehaviour>();
    workers->Workers = workers->SceneObject()->AddComponent<Engine::ParticleSystem>();
    workers->Init(Count(), Engine::Bounds());
    // A zero area still gives one worker, and nothing fast.
    ASSERT_EQ(workers->Workers->Bursts().size(), 2u);
    EXPECT_EQ(workers->Workers->Bursts()[0].minCount, 1);
    EXPECT_EQ(workers->Workers->Bursts()[0].maxCount, 1);
    EXPECT_EQ(workers->Workers->Bursts()[1].maxCount, 0);
    // No frame runs between Hide and the check, so the callback has to come from inside Hide.
    workers->Hide();
    EXPECT_EQ(callbacks, 1);

    auto* dust = Element<VU::VisualUpgradeDustBehaviour>();
    dust->DustEffect = dust->SceneObject()->AddComponent<Engine::ParticleSystem>();
    dust->Init(Count(), Vector3(10, 0, 10), 0.0F);
    RunFor(20.0);
    EXPECT_TRUE(dust->DustEffect->IsEmitting()) << "no duration: it plays until hidden";
    dust->Hide();
    EXPECT_FALSE(dust->DustEffect->IsEmitting());
    // Emission stops at once, but the callback waits about 3 s: still 1, from the workers, at 2.9
    // s, and 2 by 3.2 s.
    RunFor(2.9);
    EXPECT_EQ(callbacks, 1);
    RunFor(0.3);
    EXPECT_EQ(callbacks, 2);

    // An inactive dust calls back at once.
    dust->SceneObject()->SetActive(false);
    dust->Hide();
    EXPECT_EQ(callbacks, 3);
}

TEST_F(VisualUpgradeElementsTest, DustOverAnOutlineEmitsFromTheOutlinesTriangles) {
    auto* dust = Element<VU::VisualUpgradeDustBehaviour>();
    dust->DustEffect = dust->SceneObject()->AddComponent<Engine::ParticleSystem>();
    // The corners form a 10 by 10 square: two triangles, so six indices, and an area of 100.
    dust->Init(Count(), std::vector<Vector3>{Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10)});
    const auto& shape = dust->DustEffect->Shape();
    EXPECT_EQ(shape.shapeType, Engine::ParticleSystemShapeType::Mesh);
    EXPECT_EQ(shape.meshShapeType, Engine::ParticleSystemMeshShapeType::Triangle);
    ASSERT_NE(shape.mesh, nullptr);
    EXPECT_EQ(shape.mesh->Triangles().size(), 6u);
    EXPECT_NEAR(dust->DustEffect->Emission().rateOverTime.constantMax, 2.0F, 0.001F) << "100 square units / 50";
}

TEST_F(VisualUpgradeElementsTest, DestroyingADustDropsItsPendingHide) {
    auto* dust = Element<VU::VisualUpgradeInstantDustBehaviour>();
    dust->DustEffect = dust->SceneObject()->AddComponent<Engine::ParticleSystem>();
    dust->Init(Count());
    // The object goes right after Init. The 3.5 s that follow are longer than the small dust below
    // takes to call back.
    Engine::Object::Destroy(dust->SceneObject());
    RunFor(3.5);
    EXPECT_EQ(callbacks, 0);

    auto* fixed = Element<VU::VisualUpgradeDustSmallBehaviour>();
    fixed->DustEffect = fixed->SceneObject()->AddComponent<Engine::ParticleSystem>();
    fixed->Init(Count());
    // This object lives on, so its callback arrives between 2.9 s and 3.1 s after Hide.
    fixed->Hide();
    RunFor(2.9);
    EXPECT_EQ(callbacks, 0);
    RunFor(0.2);
    EXPECT_EQ(callbacks, 1);
}

} // namespace
} // namespace VisualUpgradeTests
