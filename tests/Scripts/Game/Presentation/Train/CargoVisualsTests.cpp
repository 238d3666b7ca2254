/*
 * Tests the visuals that turn a wagon's relative load into scene state: pieces shown, scale,
 * position, rotation, material or particle emission. Fields are set by hand, SetRelative is
 * called, and the result is read back at once without running a frame. Most visuals work from the
 * fill, which is the load's place within ActiveRange, but some rules look at the load itself, so
 * the expected numbers depend on which of the two applies. Several tests call SetRelative
 * repeatedly on one object, since what a visual keeps from one call to the next is part of what
 * they check.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Material.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Train/Cargo/FadeTransparentCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/OnOffCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/ParticleBurstCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/ParticleCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/PopCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/PopScaleCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/RotationCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/ScaleCargo.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using Engine::Vector3;
using namespace Game::Presentation::Train::Cargo;

class CargoVisualsTests : public TestSupport::EngineTest {
protected:
    template <class T>
    T* Make(const std::string& name = "coal") {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // Creates children of the visual and returns them in order of creation. Tests put them into
    // Objects in that same order, so pieces[0] is the first to appear.
    std::vector<Engine::SceneObject*> Pieces(Engine::Component& owner, int count) {
        std::vector<Engine::SceneObject*> pieces;
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* piece = Engine::SceneObject::Create("piece");
            piece->Transform()->SetParent(owner.Transform());
            pieces.push_back(piece);
        }
        return pieces;
    }
};

TEST_F(CargoVisualsTests, TheLocalFillIsTheLoadWithinTheActiveRange) {
    auto* cargo = Make<OnOffCargo>();
    struct Case {
        float low, high, relative, fill;
    };
    // The fill is (load - low) / (high - low), held between 0 and 1: a load of 0.4 in 0.2..0.6 is
    // 0.2 / 0.4 = 0.5. A range without width gives 0, even for a load above it, where the division
    // would be by zero.
    const Case cases[] = {{0, 1, -0.5f, 0}, {0, 1, 1.5f, 1}, {0, 1, 0.3f, 0.3f},
                          {0.2f, 0.6f, 0.4f, 0.5f}, {0.5f, 0.5f, 0.7f, 0}};
    for (const Case& c : cases) {
        cargo->ActiveRange = {c.low, c.high};
        EXPECT_FLOAT_EQ(cargo->GetRelativeRange(c.relative), c.fill) << c.low << ".." << c.high << " at " << c.relative;
    }
}

TEST_F(CargoVisualsTests, PopCargoShowsTheFirstItemsByTheFill) {
    auto* cargo = Make<PopCargo>();
    const auto pieces = Pieces(*cargo, 4);
    for (Engine::SceneObject* piece : pieces) cargo->Objects.emplace_back(piece);
    struct Case {
        float fill;
        int shown;
    };
    // The number shown is the fill times the number of pieces, rounded up: 4 * 0.25 is exactly 1,
    // while 4 * 0.26 = 1.04 already shows 2. So the slightest load shows one piece and only 0
    // shows none.
    for (const Case& c : {Case{0, 0}, Case{0.01f, 1}, Case{0.25f, 1}, Case{0.26f, 2}, Case{1, 4}}) {
        cargo->SetRelative(c.fill);
        int shown = 0;
        for (Engine::SceneObject* piece : pieces) shown += piece->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.fill;
        // The count alone would also be right if the pieces filled from the back of the list; this
        // fixes the end they start from.
        EXPECT_EQ(pieces[0]->ActiveSelf(), c.shown > 0);
    }
}

TEST_F(CargoVisualsTests, PopScalePiecesGrowAndRiseThroughTheirOwnShare) {
    auto* cargo = Make<PopScaleCargo>();
    const auto pieces = Pieces(*cargo, 2);
    for (Engine::SceneObject* piece : pieces) {
        // The 3 and the 4 must survive, as only the height is driven by the load.
        piece->Transform()->SetLocalPosition(Vector3(3, 0, 4));
        cargo->Objects.emplace_back(piece);
    }
    cargo->EmptyScale = Vector3(0, 0, 0);
    cargo->FullScale = Vector3(2, 2, 2);
    cargo->PositionY = {-1, 1};
    // Two pieces own half of the fill each. At 0.75 the first is complete and the second is at
    // (0.75 - 0.5) / 0.5 = 0.5, which is a scale of 1 between 0 and 2 and a height of 0 between -1
    // and 1.
    cargo->SetRelative(0.75f);
    EXPECT_EQ(pieces[0]->Transform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(pieces[0]->Transform()->LocalPosition(), Vector3(3, 1, 4));
    EXPECT_EQ(pieces[1]->Transform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(pieces[1]->Transform()->LocalPosition(), Vector3(3, 0, 4));
    // Exactly at the start of its share the second piece is still hidden, not shown at its empty
    // scale.
    cargo->SetRelative(0.5f);
    EXPECT_FALSE(pieces[1]->ActiveSelf());
}

TEST_F(CargoVisualsTests, AMissingPopScalePieceIsLoggedOnEveryCallAndSkipped) {
    auto* cargo = Make<PopScaleCargo>();
    const auto pieces = Pieces(*cargo, 1);
    // The empty reference comes first, so the real piece is reached only if the loop carries on
    // after logging.
    cargo->Objects = {Engine::Ref<Engine::SceneObject>(), Engine::Ref<Engine::SceneObject>(pieces[0])};
    TestSupport::LogCapture log;
    cargo->SetRelative(1.0f);
    cargo->SetRelative(1.0f);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              (std::vector<std::string>(2, "Object in PopScaleCargo is null. Please check the list of objects! Wagon: "
                                           "missing cargoRailroadVehicle")));
    EXPECT_TRUE(pieces[0]->ActiveSelf());
}

TEST_F(CargoVisualsTests, OnOffCargoShowsFromTheThresholdOnOrBelowItReversed) {
    auto* cargo = Make<OnOffCargo>();
    // No threshold is set here, so this checks the default: 0.5 itself already shows the object.
    cargo->SetRelative(0.5f);
    EXPECT_TRUE(cargo->SceneObject()->ActiveSelf());
    cargo->SetRelative(0.49f);
    EXPECT_FALSE(cargo->SceneObject()->ActiveSelf());
    cargo->Reverse = true;
    // Same load as before with only Reverse changed. The object is inactive by now, so SetRelative
    // also has to work on a hidden cargo and bring it back.
    cargo->SetRelative(0.49f);
    EXPECT_TRUE(cargo->SceneObject()->ActiveSelf());
}

TEST_F(CargoVisualsTests, FadeTransparentCargoHidesFadesAndShowsItsOwnMaterial) {
    auto own = std::make_shared<Engine::Material>(Engine::Shader("Lit", {}));
    // Set up before it is active, as a template is: it takes the renderer's material when created.
    Engine::SceneObject* object = Engine::SceneObject::Create("coal");
    object->SetActive(false);
    auto* copy = object->AddComponent<FadeTransparentCargo>();
    auto* copyRenderer = object->AddComponent<Engine::Renderer>();
    copyRenderer->SetSharedMaterial(own);
    copy->Renderer = copyRenderer;
    copy->FadeMaterial = std::make_shared<Engine::Material>(Engine::Shader("Fade", {}));
    copy->FadeProperty = "_Fade";
    copy->ActiveRange = {0.2f, 0.6f};
    object->SetActive(true);

    // In the range 0.2..0.6 this load is a fill of 0.5, so the expected 0.4 tells the load and the
    // fill apart.
    copy->SetRelative(0.4f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(copyRenderer->SharedMaterial(), copy->FadeMaterial);
    EXPECT_FLOAT_EQ(copy->FadeMaterial->GetFloat("_Fade"), 0.4f) << "the relative load itself, not the fill";
    // Both ends belong to the outer states: at 0.6 the cargo counts as full and gets its own
    // material back, and at 0.2 it counts as empty and is hidden.
    copy->SetRelative(0.6f);
    EXPECT_EQ(copyRenderer->SharedMaterial(), own);
    copy->SetRelative(0.2f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(CargoVisualsTests, ParticleCargosKeepTheirStateAtExactlyFull) {
    auto* burst = Make<ParticleBurstCargo>();
    burst->Particles = burst->SceneObject()->AddComponent<Engine::ParticleSystem>();
    // The range ends above 1, so that a load of exactly 1.0 lies inside it, at a fill of 0.8, and
    // not at its end.
    burst->ActiveRange = {0.2f, 1.2f};
    burst->SetRelative(0.5f);
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_TRUE(burst->Particles->IsEmitting());
    const int plays = burst->Particles->PlayCount();
    burst->SetRelative(0.6f);
    EXPECT_EQ(burst->Particles->PlayCount(), plays) << "no restart while it runs";
    burst->SetRelative(1.3f);
    // The cargo's own flag and that of the particle system differ here: the first falls at once,
    // while the system goes on without emitting so that particles already in the air can live out
    // their time.
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_FALSE(burst->Particles->EmissionEnabled());
    EXPECT_TRUE(burst->Particles->IsPlaying()) << "live particles finish";
    burst->SetRelative(1.0f);
    EXPECT_FALSE(burst->IsPlaying()) << "exactly full changes nothing";

    auto* stream = Make<ParticleCargo>();
    stream->Particles = stream->SceneObject()->AddComponent<Engine::ParticleSystem>();
    stream->SetRelative(0.5f);
    EXPECT_TRUE(stream->Particles->IsEmitting());
    // Emission was on from the call before and stays on, whereas the burst above was off and
    // stayed off: at exactly full the earlier state decides.
    stream->SetRelative(1.0f);
    EXPECT_TRUE(stream->Particles->EmissionEnabled());
    stream->SetRelative(0.0f);
    EXPECT_FALSE(stream->Particles->EmissionEnabled());
    stream->Reverse = true;
    // Emission is off at this point, so a load above full has to switch it on and cannot pass by
    // leaving things as they are.
    stream->SetRelative(1.2f);
    EXPECT_TRUE(stream->Particles->EmissionEnabled());
}

TEST_F(CargoVisualsTests, RotationAndScaleCargosBlendValuesAndAddCurves) {
    auto* tarp = Make<RotationCargo>();
    tarp->UseValues = true;
    tarp->EmptyRotation = Vector3(0, 0, 0);
    tarp->FullRotation = Vector3(0, 0, 80);
    tarp->EmptyPosition = Vector3(0, 0, 0);
    tarp->FullPosition = Vector3(0, 2, 0);
    tarp->SetRelative(0.5f);
    EXPECT_NEAR(tarp->Transform()->LocalEulerAngles().z, 40.0f, 1e-3f);
    EXPECT_EQ(tarp->Transform()->LocalPosition(), Vector3(0, 1, 0));
    // The values stay in use, so both parts add up: 1 from blending 0 and 2, plus 5 from the curve
    // at 0.5, makes 6. The curves left unset add nothing to x and z.
    tarp->UseCurves = true;
    tarp->PositionY = Engine::AnimationCurve::Linear(0, 0, 1, 10);
    tarp->SetRelative(0.5f);
    EXPECT_EQ(tarp->Transform()->LocalPosition(), Vector3(0, 6, 0));

    auto* pile = Make<ScaleCargo>();
    pile->SetRelative(0.5f);
    EXPECT_EQ(pile->Transform()->LocalScale(), Vector3(1, 1, 1)) << "neither values nor curves: nothing";
    pile->UseCurves = true;
    pile->ScaleX = Engine::AnimationCurve::Linear(0, 1, 1, 3);
    pile->ScaleY = Engine::AnimationCurve::Constant(0, 1, 1);
    pile->ScaleZ = Engine::AnimationCurve::Constant(0, 1, 1);
    // With the values off, the curves alone give the scale and are not added to the 1 already
    // there: x is 2, halfway between 1 and 3, and the constant curves hold y and z at 1.
    pile->SetRelative(0.5f);
    EXPECT_EQ(pile->Transform()->LocalScale(), Vector3(2, 1, 1));
}

} // namespace
