// The collect safety check on 500 images per frame: the component (a cached image list read again
// only when a hierarchy changes) against a plain loop over a cached vector doing the same work,
// and against walking the hierarchy every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Presentation/UI/Common/CollectSafetyHack.h"

namespace {

// Must stay a multiple of 10: BuildImages makes ImageCount / 10 groups of 10, and the benchmarks
// report ImageCount as the items of one iteration.
constexpr int ImageCount = 500;
constexpr float Frame = 1.0F / 60.0F;

// A root with 500 images in 50 groups of 10; half the groups inactive.
Engine::SceneObject* BuildImages() {
    auto* root = Engine::SceneObject::Create("Collect");
    // One sprite is shared by all the images, so building the scene makes a single sprite object.
    auto sprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"coin"});
    for (int g = 0; g < ImageCount / 10; ++g) {
        auto* group = Engine::SceneObject::Create("Group", root->Transform());
        for (int i = 0; i < 10; ++i) {
            auto* object = Engine::SceneObject::Create("Coin", group->Transform());
            object->AddComponent<Engine::Image>()->SetSprite(sprite);
        }
        // Odd groups are switched off, 25 of 50. SetActive is called on the group and not on its
        // images.
        if (g % 2 == 1) group->SetActive(false);
    }
    return root;
}

void BM_CollectSafetyHack(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Engine::SceneObject* root = BuildImages();
        auto* hack = root->AddComponent<Game::Presentation::CollectSafetyHack>();
        // A limit that is not reached, so the scene stays the same from the first iteration to the
        // last.
        hack->DeactivateThreshold = 1e30F;
        // Check is called directly and the driver runs no frame here, so the time is that of the
        // check alone.
        for (auto _ : state) hack->Check(Frame);
        state.SetItemsProcessed(state.iterations() * ImageCount);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_CollectSafetyHack);

// The image pointer is not owned; an entry is usable only while the scene object lives. seconds is
// the unbroken time the object has been seen active.
struct Entry {
    Engine::Image* image;
    float seconds;
};

// Adds one frame to each active object's time and switches it off once the time is above the
// threshold. With a threshold of 0.04 the sums are about 0.017, 0.033 and 0.05, so the third call
// switches it off and the fourth sets its time back to 0.
void Step(std::vector<Entry>& entries, float threshold) {
    for (Entry& e : entries) {
        Engine::SceneObject* object = e.image->SceneObject();
        if (!object->ActiveSelf()) {
            e.seconds = 0.0F;
            continue;
        }
        e.seconds += Frame;
        if (e.seconds > threshold) object->SetActive(false);
    }
}

void BM_PlainLoopOverCachedVector(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Engine::SceneObject* root = BuildImages();
        std::vector<Entry> entries;
        // Filled once before timing, so the loop below pays for no hierarchy walk.
        for (Engine::Image* image : root->GetComponentsInChildren<Engine::Image>(true))
            entries.push_back({image, 0.0F});
        for (auto _ : state) {
            Step(entries, 1e30F);
            benchmark::DoNotOptimize(entries.data());
        }
        state.SetItemsProcessed(state.iterations() * ImageCount);
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_PlainLoopOverCachedVector);

void BM_WalkHierarchyEachFrame(benchmark::State& state) {
    Engine::ResetForTests();
    {
        Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
        Engine::SceneObject* root = BuildImages();
        for (auto _ : state) {
            // Built anew in each iteration, so the walk and the vector's growth are part of the
            // time. The seconds start from 0 each time and do not add up as in the cached version.
            std::vector<Entry> entries;
            for (Engine::Image* image : root->GetComponentsInChildren<Engine::Image>(true))
                entries.push_back({image, 0.0F});
            Step(entries, 1e30F);
            benchmark::DoNotOptimize(entries.data());
        }
        state.SetItemsProcessed(state.iterations() * ImageCount);
    }
    // Runs after the inner block, when the frame driver is already destroyed.
    Engine::ResetForTests();
}
BENCHMARK(BM_WalkHierarchyEachFrame);

} // namespace

BENCHMARK_MAIN();
