// Mesh variants by index: which variants a mode shows, and how a change is animated.
#include <string>
#include <vector>

#include "../VisualUpgrade/VisualUpgradeFixture.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchHideAfterAnim.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherHelper.h"

namespace VisualUpgradeTests {
namespace {

using Game::Presentation::World::MeshSwitchAnimParameters;
using Game::Presentation::World::MeshSwitchAnimType;
using Game::Presentation::World::MeshSwitcherBehaviour;
using Game::Presentation::World::MeshSwitcherHelper;
using Game::Presentation::World::MeshSwitchHideAfterAnim;
using Game::Presentation::World::MeshSwitchWaveAnimDurationType;
using Mode = MeshSwitcherBehaviour::SwitchMode;

class MeshSwitcherTest : public VisualUpgradeTest {
protected:
    // A switcher with count variants, each with one part; variant i's part sits at z = 10 * i.
    MeshSwitcherBehaviour* Switcher(int count, Mode mode = Mode::Switch) {
        SceneObject* root = SceneObject::Create("Building");
        auto* switcher = root->AddComponent<MeshSwitcherBehaviour>();
        switcher->Mode = mode;
        for (int i = 0; i < count; ++i) {
            SceneObject* variant = SceneObject::Create("Variant" + std::to_string(i), Node(*root));
            // The spacing along z gives parts of different variants different wave delays.
            Part(*variant, "Part")->SetLocalPosition(Vector3(0, 0, 10.0F * static_cast<float>(i)));
            switcher->Meshes.emplace_back(variant);
        }
        return switcher;
    }
    // Gives one character per list entry, in list order. An empty entry counts as "0", and
    // ActiveSelf reads the variant's own flag, not that of its parents.
    static std::string Shown(const MeshSwitcherBehaviour* switcher) {
        std::string shown;
        for (const auto& mesh : switcher->Meshes) shown += mesh && mesh->ActiveSelf() ? "1" : "0";
        return shown;
    }
};

TEST_F(MeshSwitcherTest, EachModeShowsItsVariantsForTheClampedIndex) {
    struct Case {
        Mode mode;
        int index;
        const char* shown;
        int stored;
    };
    // Four variants have indices 0 to 3, so 7 is stored as 3 and -2 as 0. Switch shows the chosen
    // variant alone, Additive shows it and those before it, and Subtractive shows it and those
    // after it.
    for (const Case& c : {Case{Mode::Switch, 7, "0001", 3}, Case{Mode::Switch, -2, "1000", 0},
                          Case{Mode::Additive, 1, "1100", 1}, Case{Mode::Subtractive, 1, "0111", 1}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.index));
        auto* switcher = Switcher(4, c.mode);
        EXPECT_TRUE(switcher->SelectMesh(c.index, false, nullptr));
        EXPECT_EQ(Shown(switcher), c.shown);
        EXPECT_EQ(switcher->Index(), c.stored);
    }
}

TEST_F(MeshSwitcherTest, AnUnknownModeOrAnEmptyListShowsNothing) {
    // The cast makes a mode value that the switcher does not handle. Selecting then fails, but it
    // still leaves each variant hidden and the index at -1.
    auto* switcher = Switcher(3, static_cast<Mode>(3));
    EXPECT_FALSE(switcher->SelectMesh(1, false, nullptr));
    EXPECT_EQ(Shown(switcher), "000");
    EXPECT_EQ(switcher->Index(), -1);
    EXPECT_FALSE(switcher->WillSwitchMesh(1));

    auto* empty = Switcher(0);
    EXPECT_FALSE(empty->SelectMesh(0, true, nullptr));
    EXPECT_FALSE(empty->WillSwitchMesh(0));
}

TEST_F(MeshSwitcherTest, AnObjectListedTwiceStaysShownAndEmptyEntriesAreSkipped) {
    auto* switcher = Switcher(3);
    // The second variant now stands in the list twice and the third is no longer listed. Hiding
    // unselected entries one by one must not hide the selected object through its other entry.
    switcher->Meshes[2] = switcher->Meshes[1];
    switcher->Meshes.insert(switcher->Meshes.begin(), Engine::Ref<SceneObject>());
    // Positions: empty, A, B, B.
    EXPECT_TRUE(switcher->SelectMesh(2, false, nullptr));
    EXPECT_TRUE(switcher->Meshes[2]->ActiveSelf());
    EXPECT_FALSE(switcher->Meshes[1]->ActiveSelf());
    EXPECT_TRUE(switcher->WillSwitchMesh(1));
    // Position 3 differs from the selected 2 but holds the same object, so going there would
    // change nothing visible.
    EXPECT_FALSE(switcher->WillSwitchMesh(3));
}

TEST_F(MeshSwitcherTest, InstantAnimationTakesTheLongerOfHideAndShow) {
    auto* switcher = Switcher(2);
    switcher->SelectMesh(0, false, nullptr);
    const MeshSwitchAnimParameters defaults;
    MeshSwitcherBehaviour::Animation animation;
    ASSERT_TRUE(switcher->SelectMesh(1, true, &defaults, animation));
    // In the message "beats" is a verb: hiding takes 0.4 + 2 = 2.4, which is longer than showing
    // at 0 + 1 = 1. The total is the larger of the two, not their sum.
    EXPECT_FLOAT_EQ(animation.Time, 2.4F) << "hide 0.4 + 2 beats show 0 + 1";
    ASSERT_TRUE(animation.Tweens.has_value());
    EXPECT_EQ(animation.Tweens->size(), 2u);
    SceneObject* appearing = switcher->Meshes[1].Get();
    SceneObject* disappearing = switcher->Meshes[0].Get();
    EXPECT_FALSE(appearing->ActiveSelf()) << "shown when its tween starts";
    EXPECT_EQ(appearing->Transform()->LocalPosition(), Vector3(0, -15, 0));
    Step();
    EXPECT_TRUE(appearing->ActiveSelf());
    // Runs past the full 2.4 s, so both tweens have ended before the final state is read.
    RunFor(2.5);
    EXPECT_FALSE(disappearing->ActiveSelf());
    EXPECT_EQ(disappearing->Transform()->LocalPosition(), Vector3(0, -15, 0)) << "it keeps the offset";
    EXPECT_NEAR(appearing->Transform()->LocalPosition().y, 0.0F, 0.001F);

    MeshSwitcherBehaviour::Animation again;
    EXPECT_TRUE(switcher->SelectMesh(1, true, &defaults, again));
    EXPECT_EQ(again.Time, 0.0F) << "the same index again animates nothing";
    EXPECT_FALSE(again.Tweens.has_value());
}

TEST_F(MeshSwitcherTest, WaveDelaysFollowTheDurationType) {
    MeshSwitchAnimParameters p;
    struct Case {
        MeshSwitchWaveAnimDurationType type;
        float expected[3];
    };
    // The values lie 0, 25 and 100 from the minimum. At speed 50 that gives 0, 0.5 and 2 s. Time
    // spreads the same distances over 1.5 s, so 25 of 100 gives 0.375 s. SpeedIfFaster matches
    // Time here because 1.5 s is shorter than the 2 s needed at that speed. An unknown type gives
    // no delay.
    for (const Case& c : {Case{MeshSwitchWaveAnimDurationType::Speed, {0.0F, 0.5F, 2.0F}},
                          Case{MeshSwitchWaveAnimDurationType::Time, {0.0F, 0.375F, 1.5F}},
                          Case{MeshSwitchWaveAnimDurationType::SpeedIfFaster, {0.0F, 0.375F, 1.5F}},
                          Case{static_cast<MeshSwitchWaveAnimDurationType>(9), {0.0F, 0.0F, 0.0F}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        p.WaveDurationType = c.type;
        const float values[3] = {10.0F, 35.0F, 110.0F};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(MeshSwitcherBehaviour::CalculateAnimDelay(values[i], 10.0F, 110.0F, p), c.expected[i], 1e-5F);
        }
    }
    // The part of the position along z is -12, and the result is 12: neither the sign nor the
    // direction's length of 2 counts. A zero direction gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(MeshSwitcherBehaviour::WaveValue(Vector3(3, 4, -12), Vector3(0, 0, 2)), 12.0F);
    EXPECT_FLOAT_EQ(MeshSwitcherBehaviour::WaveValue(Vector3(3, 4, -12), Vector3::zero), 0.0F);
}

TEST_F(MeshSwitcherTest, AWaveRaisesEachPartAfterItsDelayAndHidesTheOldVariantAtTheEnd) {
    auto* switcher = Switcher(2, Mode::Switch);
    // Variant 1 gets a second part at z = 60: with speed 50, 1 s behind the first.
    SceneObject* second = SceneObject::Create("Far", Node(*switcher->Meshes[1].Get()));
    second->Transform()->SetLocalPosition(Vector3(0, 0, 60));
    // Makes variant 0 the one being left, so that the wave has an old variant to lower and hide.
    switcher->SelectMesh(0, false, nullptr);
    MeshSwitchAnimParameters p;
    p.AnimType = MeshSwitchAnimType::Wave;
    MeshSwitcherBehaviour::Animation animation;
    ASSERT_TRUE(switcher->SelectMesh(1, true, &p, animation));
    // Parts at z 0 (old), 10 and 60: the range 0..60 gives delays up to 1.2 s.
    EXPECT_NEAR(animation.Time, 1.2F + 2.4F, 1e-5F);
    EXPECT_TRUE(switcher->Meshes[1]->ActiveSelf()) << "a wave shows the variant at once";
    // Child 0 is the part made by Switcher, at z = 10. Its delay is 10 / 50 = 0.2 s, counted from
    // the old variant's part at z = 0.
    Transform* near = switcher->Meshes[1]->Transform()->GetChild(0);
    Transform* far = second->Transform();
    EXPECT_EQ(far->LocalPosition(), Vector3(0, -15, 60));
    // 1.1 s lies between the two delays of 0.2 s and 1.2 s, so one part is moving while the other
    // still waits.
    RunFor(1.1);
    EXPECT_GT(near->LocalPosition().y, -15.0F) << "rising since 0.2 s";
    EXPECT_EQ(far->LocalPosition().y, -15.0F) << "waiting for its delay of 1.2 s";
    // Brings the total to 3.7 s, just past the animation's 3.6 s.
    RunFor(2.6);
    EXPECT_NEAR(far->LocalPosition().y, 0.0F, 0.001F);
    EXPECT_FALSE(switcher->Meshes[0]->ActiveSelf());
    // In a wave the offset is applied to the parts, so the old variant's part is checked here and
    // not the variant itself.
    EXPECT_EQ(switcher->Meshes[0]->Transform()->GetChild(0)->LocalPosition(), Vector3(0, -15, 0));
}

TEST_F(MeshSwitcherTest, MarkersShowDuringTheAnimationOnlyAndDustFollowsEachPart) {
    AddLoadedBehaviour();
    auto* switcher = Switcher(2);
    switcher->SelectMesh(0, false, nullptr);
    SceneObject* marker = SceneObject::Create("Crane", Node(*switcher->Meshes[0].Get()));
    marker->AddComponent<MeshSwitchHideAfterAnim>();
    // Starts hidden, so finding it active after SelectMesh shows that the animation turned it on.
    marker->SetActive(false);
    MeshSwitchAnimParameters p;
    p.SpawnDustEffect = true;
    MeshSwitcherBehaviour::Animation animation;
    switcher->SelectMesh(1, true, &p, animation);
    EXPECT_TRUE(marker->ActiveSelf());
    // Two parts (one per variant), each with its dust; the marker is a part of the old variant too.
    int dust = 0;
    for (const auto& mesh : switcher->Meshes) {
        for (int i = 0; i < mesh->Transform()->ChildCount(); ++i) {
            dust += static_cast<int>(Children<VU::VisualUpgradeDustBehaviour>(mesh->Transform()->GetChild(i)).size());
        }
    }
    // Variant 0 has two children, its part and the marker, and variant 1 has one, which makes 2 +
    // 1 = 3.
    EXPECT_EQ(dust, 3);
    EXPECT_EQ(animation.Tweens->size(), 3u) << "two moves and the markers' delayed call";
    RunFor(2.5);
    // The marker's own flag is read, so this does not pass merely because its parent variant was
    // hidden.
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(MeshSwitcherTest, TheHelperRestoresTwoNeighbouringVariantsWhileInAnimation) {
    auto* switcher = Switcher(3);
    switcher->SelectMesh(0, false, nullptr);
    auto* helper = switcher->SceneObject()->AddComponent<MeshSwitcherHelper>();
    // Saving covers the given variant and the next one. With three variants, index 2 has no next
    // one and is refused.
    EXPECT_THROW(helper->SaveMeshes(2), System::ArgumentOutOfRangeException);
    helper->SaveMeshes(0);
    // Two variants with one part each make four recorded objects.
    EXPECT_EQ(helper->RecordedCount(), 4u);
    const MeshSwitchAnimParameters defaults;
    switcher->SelectMesh(1, true, &defaults);
    RunFor(3.0);
    // This call must also leave the records in place, since the second reset below still needs
    // them.
    helper->ResetMeshes();
    EXPECT_FALSE(switcher->Meshes[0]->ActiveSelf()) << "nothing while not in animation";
    helper->SetInAnimation(true);
    helper->ResetMeshes();
    // Variant 0 is shown again and back at the origin, although the finished animation had hidden
    // and lowered it. A reset that takes effect also uses up the records.
    EXPECT_EQ(Shown(switcher), "100");
    EXPECT_EQ(switcher->Meshes[0]->Transform()->Position(), Vector3::zero);
    EXPECT_EQ(helper->RecordedCount(), 0u);
}

} // namespace
} // namespace VisualUpgradeTests
