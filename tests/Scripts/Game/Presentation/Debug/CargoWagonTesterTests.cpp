/*
 * Drives a CargoWagonTester through its sliders and buttons and checks the row of wagons that
 * results: how many there are, where they stand, which material they carry and how full each one
 * is. The main fixture builds the models first, then wires the tester while its object is
 * inactive, and runs one frame before a test begins. Tests change a control and read the effect
 * back from the tester and from the wagons themselves. A second, bare fixture covers a tester
 * whose container holds no models.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Game/Presentation/Debug/CargoWagonTester.h"
#include "Scripts/Game/Presentation/Train/Cargo/OnOffCargo.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Vector3;
using Game::Presentation::Debug::CargoWagonTester;
using Game::Presentation::Train::CargoRailroadVehicle;
using Game::Presentation::Train::Cargo::OnOffCargo;

// A container with two wagon models of length 10 ("boxcar" carrying coal and wood, "tanker"
// carrying oil), each with a frame part shown for every material, and the tester's controls.
class CargoWagonTesterTest : public TestSupport::EngineTest {
protected:
    // The order matters: the wagons must be under the container before the tester's first frame,
    // and the tester's object stays inactive until its references are assigned, so activation
    // finds the controls in place.
    void SetUp() override {
        EngineTest::SetUp();
        container = Engine::SceneObject::Create("Container");
        // "coal" is given twice on purpose: the tester has to list it once, as {"coal", "wood"}.
        boxcar = Wagon("boxcar", {"coal", "wood", "coal"});
        tanker = Wagon("tanker", {"oil"});
        auto* root = Engine::SceneObject::Create("Tester");
        root->SetActive(false);
        tester = root->AddComponent<CargoWagonTester>();
        tester->Container = Engine::Ref<Engine::Transform>(container->Transform());
        tester->AnimationSlider = Engine::Ref<Engine::Slider>(Control<Engine::Slider>("Load"));
        tester->WagonCountSlider = Engine::Ref<Engine::Slider>(Control<Engine::Slider>("Count"));
        // Tests set counts up to 4, so the slider's range has to reach beyond that.
        tester->WagonCountSlider->SetMaxValue(8.0f);
        tester->DropdownWagon = Engine::Ref<Engine::Dropdown>(Control<Engine::Dropdown>("Wagons"));
        tester->DropdownCargo = Engine::Ref<Engine::Dropdown>(Control<Engine::Dropdown>("Cargos"));
        tester->NextButtonWagon = Engine::Ref<Engine::Button>(Control<Engine::Button>("NextWagon"));
        tester->PreviousButtonWagon = Engine::Ref<Engine::Button>(Control<Engine::Button>("PreviousWagon"));
        tester->NextButtonCargo = Engine::Ref<Engine::Button>(Control<Engine::Button>("NextCargo"));
        tester->PreviousButtonCargo = Engine::Ref<Engine::Button>(Control<Engine::Button>("PreviousCargo"));
        tester->Play1 = Engine::Ref<Engine::Button>(Control<Engine::Button>("Play1"));
        root->SetActive(true);
        RunFrame();
    }

    CargoRailroadVehicle* Wagon(const std::string& name, const std::vector<std::string>& cargos) {
        auto* object = Engine::SceneObject::Create(name);
        object->Transform()->SetParent(container->Transform());
        auto* wagon = object->AddComponent<CargoRailroadVehicle>();
        // Start at z = 5 and End at z = -5 make the wagon 5 - (-5) = 10 long, the spacing that the
        // row test relies on.
        for (const auto& [marker, z] : {std::pair{"Start", 5.0f}, std::pair{"End", -5.0f}}) {
            auto* end = Engine::SceneObject::Create(marker);
            end->Transform()->SetParent(object->Transform());
            end->Transform()->SetLocalPosition(Vector3(0.0f, 0.0f, z));
            (std::string(marker) == "Start" ? wagon->Start : wagon->End) = Engine::Ref<Engine::Transform>(end->Transform());
        }
        // Comes after both markers are assigned, because the length is measured between them.
        wagon->RefreshLengths();
        for (const auto& cargo : cargos) Part(*object, cargo, false);
        Part(*object, "frame", true);
        return wagon;
    }
    // The object's name doubles as the material id: a part called "wood" makes "wood" a selectable
    // cargo. With forAll set, the name is not offered as a cargo, which is why "frame" never shows
    // up in the expected lists.
    static void Part(Engine::SceneObject& wagon, const std::string& name, bool forAll) {
        auto* part = Engine::SceneObject::Create(name);
        part->Transform()->SetParent(wagon.Transform());
        part->AddComponent<OnOffCargo>()->IsVisibleForAllMaterials = forAll;
    }
    template <class T>
    static T* Control(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // The loads of the row, the model first.
    std::vector<float> Loads() const {
        // Indexes Wagons() without a check, so it needs at least one model. The result has one
        // entry more than AdditionalWagons().
        std::vector<float> loads;
        loads.push_back(tester->Wagons()[static_cast<std::size_t>(tester->CurrentIndex())]->RelativeLoad());
        for (const auto& copy : tester->AdditionalWagons()) loads.push_back(copy->RelativeLoad());
        return loads;
    }

    Engine::SceneObject* container = nullptr;
    CargoRailroadVehicle* boxcar = nullptr;
    CargoRailroadVehicle* tanker = nullptr;
    CargoWagonTester* tester = nullptr;
};

// The model itself counts as the first wagon, so a count of 1 goes with an empty list of copies.
// The first cargo is applied to the model without any click.
TEST_F(CargoWagonTesterTest, StartListsTheModelsAndTheFirstModelsOwnCargosOnce) {
    ASSERT_EQ(tester->Wagons().size(), 2u);
    EXPECT_EQ(tester->DropdownWagon->Options().size(), 2u);
    EXPECT_EQ(tester->DropdownWagon->Options()[1].text, "tanker");
    EXPECT_EQ(tester->CargoMaterialIds(), (std::vector<std::string>{"coal", "wood"}));
    EXPECT_TRUE(boxcar->SceneObject()->ActiveSelf());
    EXPECT_FALSE(tanker->SceneObject()->ActiveSelf());
    EXPECT_EQ(boxcar->MaterialId(), "coal");
    EXPECT_EQ(tester->WagonCount(), 1);
    EXPECT_TRUE(tester->AdditionalWagons().empty());
}

TEST_F(CargoWagonTesterTest, TheRowFillsFrontToBack) {
    tester->WagonCountSlider->SetValue(4.0f);
    ASSERT_EQ(tester->AdditionalWagons().size(), 3u);
    // Copies are placed one wagon length apart behind index 0, so the third copy stands at 3 * 10
    // = 30.
    EXPECT_FLOAT_EQ(tester->AdditionalWagons()[2]->Transform()->LocalPosition().z, 30.0f);
    // The slider covers the whole row: 0.6 of 4 wagons is 2.4 wagonloads, handed out from the
    // front as 1, 1, 0.4 and 0.
    tester->AnimationSlider->SetValue(0.6f);
    const std::vector<float> loads = Loads();
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_FLOAT_EQ(loads[0], 1.0f);
    EXPECT_FLOAT_EQ(loads[1], 1.0f);
    // Needs a tolerance, since 0.4 is what remains after whole wagons are taken from 2.4 and float
    // rounding shows in the last digits.
    EXPECT_NEAR(loads[2], 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(loads[3], 0.0f);
    for (const auto& copy : tester->AdditionalWagons()) EXPECT_EQ(copy->MaterialId(), "coal");

    // Shrinking the row must drop all copies; a lone wagon then takes the slider's value
    // unchanged, which the exact comparison of the vectors demands.
    tester->WagonCountSlider->SetValue(1.0f);
    tester->AnimationSlider->SetValue(0.3f);
    EXPECT_EQ(Loads(), (std::vector<float>{0.3f}));
}

TEST_F(CargoWagonTesterTest, TheCountRoundsHalvesToEven) {
    // The two ties tell the rounding modes apart: rounding half up would turn 2.5 into 3, and
    // truncation would turn 3.5 into 3 and 2.6 into 2.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}};
    for (const auto& [value, count] : cases) {
        tester->WagonCountSlider->SetValue(value);
        EXPECT_EQ(tester->WagonCount(), count) << value;
        EXPECT_EQ(tester->AdditionalWagons().size(), static_cast<std::size_t>(count - 1)) << value;
    }
}

TEST_F(CargoWagonTesterTest, ModelsAndCargosWrapAndAModelChangeEmptiesTheRow) {
    tester->WagonCountSlider->SetValue(2.0f);
    tester->AnimationSlider->SetValue(0.8f);
    // Stepping back from index 0 wraps to the last of the two models, index 1.
    tester->PreviousButtonWagon->OnClick().Invoke();
    EXPECT_EQ(tester->CurrentIndex(), 1);
    EXPECT_TRUE(tanker->SceneObject()->ActiveSelf());
    EXPECT_FALSE(boxcar->SceneObject()->ActiveSelf());
    // The earlier load of 0.8 is dropped in the tester and on the slider alike, so the two stay in
    // step.
    EXPECT_FLOAT_EQ(tester->RelativeLoad(), 0.0f);
    EXPECT_FLOAT_EQ(tester->AnimationSlider->Value(), 0.0f);
    EXPECT_EQ(tester->CargoMaterialIds(), (std::vector<std::string>{"oil"}));
    // The wagon count outlives the model change: it is still 2, so one copy stands behind the
    // tanker, carrying the tanker's cargo.
    ASSERT_EQ(tester->AdditionalWagons().size(), 1u);
    EXPECT_EQ(tester->AdditionalWagons()[0]->MaterialId(), "oil");
    tester->NextButtonWagon->OnClick().Invoke();
    EXPECT_EQ(tester->CurrentIndex(), 0);
    EXPECT_TRUE(boxcar->SceneObject()->ActiveSelf());

    // The boxcar starts again at cargo 0, so one step back wraps to index 1, "wood", and one step
    // forward returns to "coal".
    tester->PreviousButtonCargo->OnClick().Invoke();
    EXPECT_EQ(tester->CargoIndex(), 1);
    EXPECT_EQ(boxcar->MaterialId(), "wood");
    tester->NextButtonCargo->OnClick().Invoke();
    EXPECT_EQ(tester->CargoIndex(), 0);
    EXPECT_EQ(boxcar->MaterialId(), "coal");
}

TEST_F(CargoWagonTesterTest, PlayRunsTheLoadFromEmptyToFull) {
    // Starting from 0.7 shows that play rewinds at the click itself, before a frame has run.
    tester->AnimationSlider->SetValue(0.7f);
    tester->Play1->OnClick().Invoke();
    EXPECT_FLOAT_EQ(tester->AnimationSlider->Value(), 0.0f);
    // The wide bounds only ask that the load is under way after five frames of 0.1, without fixing
    // its exact speed.
    RunFrames(5, 0.1);
    EXPECT_GT(tester->RelativeLoad(), 0.2f);
    EXPECT_LT(tester->RelativeLoad(), 0.8f);
    // After fifteen frames in all the load must rest at exactly 1 and not run past it.
    RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(tester->RelativeLoad(), 1.0f);
    EXPECT_FLOAT_EQ(boxcar->RelativeLoad(), 1.0f);
}

// Uses the engine fixture directly, so no wagon or control exists unless the test creates it.
class CargoWagonTesterEmptyTest : public TestSupport::EngineTest {};

TEST_F(CargoWagonTesterEmptyTest, WithoutModelsTheControlsChangeNothing) {
    auto* tester = Engine::SceneObject::Create("Tester")->AddComponent<CargoWagonTester>();
    tester->Container = Engine::Ref<Engine::Transform>(Engine::SceneObject::Create("Empty")->Transform());
    RunFrame();
    // The handlers are called directly because no buttons are assigned. With zero models there is
    // nothing to wrap around, so the index must stay at 0.
    tester->OnNextButtonClicked();
    tester->OnPreviousButtonClicked();
    tester->OnPreviousCargoButtonClicked();
    tester->RefreshCargo();
    EXPECT_EQ(tester->CurrentIndex(), 0);
    EXPECT_TRUE(tester->Wagons().empty());
    EXPECT_TRUE(tester->CargoMaterialIds().empty());
}

} // namespace
