/*
 * Start makes one button per entry of BuildingTypes under Container, and a click clears the old
 * grid and spawns a new one. The building copies are children of this object and Clear destroys
 * all its children, so Container has to lie elsewhere or the buttons would go with the first
 * click.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingsTest.h"

#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"

namespace Game::Presentation::World {

using Quarrowe::Common::UxLibrary::UIComponentExtensions;

void BuildingsTest::Start() {
    Engine::SceneObject* buttonTemplate = ButtonTemplate.Get();
    if (buttonTemplate == nullptr) return;
    for (std::size_t i = 0; i < BuildingTypes.size(); ++i) {
        Engine::SceneObject* button = Engine::Instantiate(buttonTemplate, Container);
        if (auto* text = button->GetComponentInChildren<Engine::TextComponent>(true)) {
            // An empty entry still gets a button, with a blank label, and Spawn does nothing for
            // it. This keeps button and list positions the same.
            const Engine::SceneObject* building = BuildingTypes[i].Get();
            UIComponentExtensions::SetText(*text, building != nullptr ? building->Name() : std::string(),
                                           Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
        if (auto* clickable = button->GetComponent<Engine::Button>()) {
            const int index = static_cast<int>(i);
            UIComponentExtensions::AddOnClickListener(
                *clickable, Engine::ListenerEvent<>::Listener::FromCallable(this, [this, index] {
                    // Clear goes first: in the other order it would destroy the new copies as
                    // well.
                    Clear();
                    Spawn(index);
                }));
        }
    }
}

void BuildingsTest::Clear() { Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(Transform()); }

void BuildingsTest::Spawn(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= BuildingTypes.size()) return;
    Engine::SceneObject* building = BuildingTypes[static_cast<std::size_t>(index)].Get();
    if (building == nullptr) return;
    // The sizes are compared as floats, so a fraction rounds up: 2.5 gives x = 0, 1 and 2. A size
    // of 0 or less gives no copies.
    for (int x = 0; static_cast<float>(x) < CitySize.x; ++x) {
        for (int z = 0; static_cast<float>(z) < CitySize.y; ++z) {
            Engine::SceneObject* copy = Engine::Instantiate(building, Engine::Ref<Engine::Transform>(Transform()));
            // A world position, so the grid starts at the world origin wherever this object
            // stands. With an Offset of 10, the copy at x = 2, z = 1 stands at (20, 0, 10).
            copy->Transform()->SetPosition(Engine::Vector3(static_cast<float>(x) * Offset, 0.0f, static_cast<float>(z) * Offset));
            copy->Transform()->SetRotation(Engine::Quaternion::identity);
        }
    }
}

} // namespace Game::Presentation::World
