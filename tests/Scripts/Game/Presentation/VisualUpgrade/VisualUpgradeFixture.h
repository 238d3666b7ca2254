/*
 * Builds the world that the visual upgrade tests share and moves it on in steps. SetUp registers
 * the element templates and installs a fake catalog loader before it builds the application, so
 * both are in place when the manager needs them. A test then adds the scene behaviour, which names
 * its templates by key, and runs steps until they are loaded. The presentation context and the
 * manager come from the application, so their pointers must not be used after TearDown has
 * released it.
 */
#pragma once
// The visual upgrade manager of a real application's presentation context with its scene behaviour,
// whose eleven element templates the catalog loads from templates registered here: a fence piece
// 4 long in z, a scaffolding piece 5 long in x, each other element with its moving part or its
// particle effect. The scheduler runs with every frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Logger.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.Utils/PoolInstanceBehaviour.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace VisualUpgradeTests {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Game::Presentation::Managers::VisualUpgradeManager;
using Game::Presentation::Managers::VisualUpgradeManagerBehaviour;
namespace VU = Game::Presentation::VisualUpgrade;

// Gives the object's transform as the Ref that SceneObject::Create is passed for a parent.
inline Engine::Ref<Transform> Node(SceneObject& object) { return Engine::Ref<Transform>(object.Transform()); }

// A child named name under root, with a renderer of the given local size when it is not zero.
inline Transform* Part(SceneObject& root, const std::string& name, const Vector3& rendered = Vector3::zero) {
    SceneObject* part = SceneObject::Create(name, Node(root));
    // A zero size means no renderer at all, not an empty one, so such a part has no bounds to
    // measure.
    if (rendered != Vector3::zero) part->AddComponent<Engine::Renderer>()->SetLocalBounds(Engine::Bounds(Vector3::zero, rendered));
    return part->Transform();
}

// Each key stands for a function that fills in a root object; the keys must match those set in
// AddBehaviour.
inline void RegisterElementTemplates() {
    Engine::Templates::Register("VU/Fence", [](SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeFenceBehaviour>()->Fence = Part(root, "Fence", Vector3(0.2F, 2.0F, 4.0F));
    });
    Engine::Templates::Register("VU/Scaffolding", [](SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeScaffoldingBehaviour>()->ScaffoldLine =
            Part(root, "Line", Vector3(5.0F, 1.0F, 0.5F));
    });
    Engine::Templates::Register("VU/Crane", [](SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeCraneBehaviour>()->Crane = Part(root, "Body");
    });
    Engine::Templates::Register("VU/Pedestal", [](SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeCranePedestalBehaviour>()->Pedestal = Part(root, "Pedestal");
    });
    Engine::Templates::Register("VU/Corner", [](SceneObject& root) {
        root.AddComponent<VU::VisualUpgradeScaffoldCornerBehaviour>()->Corner = Part(root, "Corner");
    });
    Engine::Templates::Register("VU/Worker", [](SceneObject& root) {
        auto* effect = root.AddComponent<Engine::ParticleSystem>();
        root.AddComponent<VU::VisualUpgradeWorkerBehaviour>()->Workers = effect;
    });
    Engine::Templates::Register("VU/Dust", [](SceneObject& root) {
        auto* effect = root.AddComponent<Engine::ParticleSystem>();
        // Keeps the effect from playing as soon as the object is created.
        effect->SetPlayOnAwake(false);
        root.AddComponent<VU::VisualUpgradeDustBehaviour>()->DustEffect = effect;
    });
    Engine::Templates::Register("VU/Flare", [](SceneObject& root) {
        // A flare holds a whole child object as its effect, where the dust and worker elements
        // hold a particle system.
        root.AddComponent<VU::VisualUpgradeFlareBehaviour>()->FlareEffect =
            Engine::Ref<SceneObject>(SceneObject::Create("Effect", Node(root)));
    });
    // The three sizes are built alike and differ by key alone, so their instances are told apart
    // by template id.
    for (const char* key : {"VU/SmallDust", "VU/MediumDust", "VU/LargeDust"}) {
        Engine::Templates::Register(key, [](SceneObject& root) {
            auto* effect = root.AddComponent<Engine::ParticleSystem>();
            effect->SetPlayOnAwake(false);
            root.AddComponent<VU::VisualUpgradeInstantDustBehaviour>()->DustEffect = effect;
        });
    }
}

class VisualUpgradeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterElementTemplates();
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        // Comes before the application is built, so that its catalog loads go to the fake.
        Engine::Catalog::CatalogLoader::Install(loader);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Log);
        manager = presentation->GetManager<VisualUpgradeManager>();
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_NE(manager, nullptr);
        presentation->AssetManager()->AssetProvider().Initialize();
        Step();
    }
    void TearDown() override {
        // app is null if SetUp stopped before building it. The application is disposed before the
        // base class tears down the engine it uses.
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // The scene behaviour with every template key set; it registers when it starts.
    VisualUpgradeManagerBehaviour* AddBehaviour(bool withFlares = true) {
        behaviourObject = SceneObject::Create("VisualUpgradeManagerBehaviour");
        // Inactive while the keys are set, so the behaviour does not start with them missing.
        behaviourObject->SetActive(false);
        auto* b = behaviourObject->AddComponent<VisualUpgradeManagerBehaviour>();
        b->_fenceTemplate = "VU/Fence";
        b->_craneTemplate = "VU/Crane";
        b->_cranePedestalTemplate = "VU/Pedestal";
        b->_scaffoldCornerTemplate = "VU/Corner";
        b->_WorkerTemplate = "VU/Worker";
        b->_dustEffectTemplate = "VU/Dust";
        // RegisterElementTemplates has nothing under the second key, so a test can run with the
        // flare template missing.
        b->_flareTemplate = withFlares ? "VU/Flare" : "VU/MissingFlare";
        b->_scaffoldingTemplate = "VU/Scaffolding";
        b->_smallInstantDust = "VU/SmallDust";
        b->_mediumInstantDust = "VU/MediumDust";
        b->_largeInstantDust = "VU/LargeDust";
        // With no variance, the fence heights do not differ from piece to piece.
        b->FencingHeightVariance = 0.0F;
        behaviourObject->SetActive(true);
        behaviour = b;
        return b;
    }
    // The behaviour, its templates loaded and the load check run.
    VisualUpgradeManagerBehaviour* AddLoadedBehaviour() {
        AddBehaviour();
        Step();
        // 125 steps of 0.1 s, long enough for the load check to have run.
        RunFor(12.5);
        EXPECT_TRUE(behaviour->HandlesLoaded());
        return behaviour;
    }

    void Step(double dt = 0.1) {
        // The engine's frame comes first and the application's tick after it; RunFrame alone would
        // not run that tick.
        RunFrame(dt);
        app->TickUpdate();
    }
    void RunFor(double seconds, double dt = 0.1) {
        // The small margin absorbs rounding: ten additions of 0.1 give just under 1.0, and without
        // it an eleventh step would run. A part of a step counts as a whole one, so 0.25 s takes
        // three.
        for (double t = 0.0; t < seconds - 1e-9; t += dt) Step(dt);
    }

    // A building at the origin; markers are added by the tests.
    Transform* Building(const std::string& name = "Building") {
        return SceneObject::Create(name)->Transform();
    }
    static Transform* Marker(Transform* building, const std::string& name, const Vector3& position) {
        Transform* marker = SceneObject::Create(name, Engine::Ref<Transform>(building))->Transform();
        // A world position, which equals the local one while the building stays unmoved at the
        // origin.
        marker->SetPosition(position);
        return marker;
    }
    // The building's direct children that carry T and are shown (pooled ones are parked elsewhere).
    template <class T>
    static std::vector<T*> Children(Transform* building) {
        std::vector<T*> found;
        // Looks at direct children only and does not test whether they are active: an element
        // counts while it is parented here.
        for (int i = 0; i < building->ChildCount(); ++i) {
            if (T* element = building->GetChild(i)->SceneObject()->GetComponent<T>()) found.push_back(element);
        }
        return found;
    }
    template <class T>
    static int TemplateIdOf(T* element) {
        // The element must come from the pool, because the component is used without a null check.
        return element->SceneObject()->template GetComponent<Quarrowe::Common::Utils::PoolInstanceBehaviour>()->TemplateInstanceId();
    }

    // Both captures are made with the fixture, before SetUp, so they cover the application's start
    // as well.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    VisualUpgradeManager* manager = nullptr;
    // Null until AddBehaviour is called.
    SceneObject* behaviourObject = nullptr;
    VisualUpgradeManagerBehaviour* behaviour = nullptr;
};

} // namespace VisualUpgradeTests
