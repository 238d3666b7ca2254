// The world's raycaster: colliders under the pointer, seen from its camera, behind every graphic.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics.h"
#include "Engine/PhysicsRaycaster.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Builds the scene for the tests below and turns a query at a screen point into a list of names,
// so that both what is found and its order are compared in one go.
class PhysicsRaycasterTest : public TestSupport::EngineTest {
protected:
    // A camera at the origin looking along +z, with its raycaster.
    Engine::PhysicsRaycaster* AddCamera() {
        SceneObject* object = SceneObject::Create("Camera");
        object->AddComponent<Engine::Camera>();
        return object->AddComponent<Engine::PhysicsRaycaster>();
    }
    // The box is 4 on each side, wide enough for the ray through the screen's centre to hit it
    // when x and y are 0.
    static SceneObject* AddBox(const std::string& name, const Vector3& position, int layer = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->Transform()->SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(4.0F, 4.0F, 4.0F));
        return object;
    }
    // The names of what the event system finds at the point, front first.
    static std::vector<std::string> Under(Vector2 point) {
        // Only the position is filled in. The query goes through the event system and not one
        // raycaster, so world and UI hits come back in one sorted list.
        Engine::PointerEventData data;
        data.position = point;
        std::vector<Engine::RaycastResult> hits;
        Engine::EventSystem::RaycastAll(data, hits);
        std::vector<std::string> names;
        // A hit whose object no longer exists still gets an entry, so it makes the comparison fail
        // where skipping it would hide it.
        for (const auto& hit : hits) names.push_back(hit.gameObject ? hit.gameObject->Name() : "<gone>");
        return names;
    }
    // The middle of a 1920 x 1080 screen, where the camera's ray runs straight along +z.
    static Vector2 Centre() { return Vector2(960.0F, 540.0F); }
};

TEST_F(PhysicsRaycasterTest, FindsTheCollidersOnTheRayNearestFirstAndBehindEveryGraphic) {
    AddCamera();
    // Added before the nearer box, so the order of creation cannot pass for the order by distance.
    AddBox("Far", Vector3(0.0F, 0.0F, 40.0F));
    AddBox("Near", Vector3(0.0F, 0.0F, 10.0F));
    AddBox("Aside", Vector3(30.0F, 0.0F, 10.0F));
    EXPECT_EQ(Under(Centre()), (std::vector<std::string>{"Near", "Far"}));

    Engine::UIRect* canvas = Engine::UIRect::Create("Canvas");
    canvas->SceneObject()->AddComponent<Engine::Canvas>();
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    // Stretched between the canvas's corners, so that it lies under the tested point.
    Engine::UIRect* panel = Engine::UIRect::Create("Panel", canvas);
    panel->SetAnchorMin(Vector2::zero);
    panel->SetAnchorMax(Vector2::one);
    panel->SceneObject()->AddComponent<Engine::Image>();
    RunFrame();
    EXPECT_EQ(Under(Centre()), (std::vector<std::string>{"Panel", "Near", "Far"}));
}

TEST_F(PhysicsRaycasterTest, SeesOnlyItsLayersAndNothingWithoutAnEnabledCamera) {
    Engine::PhysicsRaycaster* raycaster = AddCamera();
    // The box on the masked layer is the nearer one: it must neither be found nor hide the one
    // behind it.
    AddBox("Ignored", Vector3(0.0F, 0.0F, 10.0F), 2);
    AddBox("Seen", Vector3(0.0F, 0.0F, 20.0F), 0);
    // One bit per layer: 1 << 0 admits layer 0, while layer 2 would need 1 << 2.
    raycaster->SetEventMask(1 << 0);
    EXPECT_EQ(Under(Centre()), (std::vector<std::string>{"Seen"}));
    // Off the camera's part of the screen, nothing of its world is found.
    raycaster->EventCamera()->SetViewportRect(Engine::Rect(0.0F, 0.0F, 0.25F, 0.25F));
    EXPECT_TRUE(Under(Centre()).empty());
    // The quarter viewport ended at (480, 270), short of the centre. The full one is restored
    // first, so that the next empty result is due to the disabled camera alone.
    raycaster->EventCamera()->SetViewportRect(Engine::Rect(0.0F, 0.0F, 1.0F, 1.0F));
    raycaster->EventCamera()->SetEnabled(false);
    EXPECT_TRUE(Under(Centre()).empty());
}

// A nested canvas overriding sorting puts its graphics in the place of its own order among the
// screen's canvases; without the override they keep their outer canvas's place.
TEST_F(PhysicsRaycasterTest, ANestedCanvasOverridingSortingSortsItsGraphicsByItsOwnOrder) {
    // Only a rect without a parent gets a canvas and a raycaster; for the others the order is
    // ignored.
    const auto fullScreen = [](const std::string& name, Engine::UIRect* parent, int order) {
        Engine::UIRect* rect = Engine::UIRect::Create(name, parent);
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::one);
        if (parent == nullptr) {
            rect->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
            rect->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
        }
        return rect;
    };
    Engine::UIRect* front = fullScreen("Front", nullptr, 50);
    fullScreen("Panel", front, 0)->SceneObject()->AddComponent<Engine::Image>();
    Engine::UIRect* nested = fullScreen("Nested", front, 0);
    // The nested rect gets a canvas but no raycaster of its own. Its order of 4 is below Middle's
    // 5 and Front's 50, so obeying it sends its graphic from first place to last.
    auto* nestedCanvas = nested->SceneObject()->AddComponent<Engine::Canvas>();
    nestedCanvas->SetSortingOrder(4);
    fullScreen("Beneath", nested, 0)->SceneObject()->AddComponent<Engine::Image>();
    Engine::UIRect* middle = fullScreen("Middle", nullptr, 5);
    fullScreen("Marker", middle, 0)->SceneObject()->AddComponent<Engine::Image>();
    RunFrame();
    EXPECT_EQ(Under(Centre()), (std::vector<std::string>{"Beneath", "Panel", "Marker"}))
        << "without the override the nested graphic sorts with its outer canvas, drawn last in it";
    // No frame is run after this or after disabling the canvas: the sorting follows the canvas's
    // state at the time of the query.
    nestedCanvas->SetOverrideSorting(true);
    EXPECT_EQ(Under(Centre()), (std::vector<std::string>{"Panel", "Marker", "Beneath"}));
    nestedCanvas->SetEnabled(false);
    EXPECT_EQ(Under(Centre()), (std::vector<std::string>{"Beneath", "Panel", "Marker"})) << "a disabled canvas overrides nothing";
}

} // namespace
