/*
 * Builds a tower from Stories and OneStoryHeight: it stretches the core, instantiates the repeated
 * part for each story and sets the roof above them. AddStory and RemoveStory change the count and
 * rebuild everything through Generate, which clears first so that earlier copies do not pile up.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/SimpleBuildingGenerator.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"

namespace {

void SetVerticalScale(Engine::Transform* transform, float y) {
    if (transform == nullptr) return;
    Engine::Vector3 scale = transform->LocalScale();
    scale.y = y;
    transform->SetLocalScale(scale);
}

} // namespace

void SimpleBuildingGenerator::Generate() {
    Clear();
    PlaceRoof();
    SetVerticalScale(Scalable.Get(), static_cast<float>(OneStoryHeight * Stories));
    Engine::Transform* repeatable = Repeatable.Get();
    if (repeatable == nullptr) return;
    // With OneStoryHeight 3 and Stories 2 the copies sit at y 3 and 6, the roof at 9, and the
    // core's y scale is 6.
    for (int i = 1; i <= Stories; ++i) {
        Engine::SceneObject* copy = Engine::Instantiate(repeatable->SceneObject(), RepeatableContainer);
        copy->Transform()->SetLocalPosition(Engine::Vector3(0.0f, static_cast<float>(OneStoryHeight * i), 0.0f));
    }
}

void SimpleBuildingGenerator::AddStory() {
    ++Stories;
    Generate();
}

void SimpleBuildingGenerator::RemoveStory() {
    Stories = std::max(Stories - 1, 1);
    Generate();
}

void SimpleBuildingGenerator::Clear() {
    SetVerticalScale(Scalable.Get(), static_cast<float>(OneStoryHeight));
    if (Engine::Transform* container = RepeatableContainer.Get())
        Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(container);
}

void SimpleBuildingGenerator::PlaceRoof() {
    if (Engine::Transform* roof = Roof.Get())
        roof->SetLocalPosition(Engine::Vector3(0.0f, static_cast<float>(OneStoryHeight * (Stories + 1)), 0.0f));
}

void SimpleBuildingGenerator::ClearAll() {
    // Stories must be 1 before PlaceRoof runs, which derives the roof's height from it.
    Stories = 1;
    Clear();
    PlaceRoof();
}
