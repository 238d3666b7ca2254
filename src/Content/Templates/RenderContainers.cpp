/*
 * Builds two studio setups as prototypes and registers each under its template key. Both builders
 * name the root, put it on RenderContainerLayer, add their own container component and pass it to
 * AddStudio, which fills the part shared through BaseRenderContainer. The locomotive builder then
 * adds a look-at point, a shadow, moving rails and two camera paths, while the character builder
 * stops after the shared part.
 */
#include "Content/Templates/RenderContainers.h"

#include "Engine/Camera.h"
#include "Engine/Light.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.Utils/InfiniteMover.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainerCameraSpline.h"

namespace Content::Templates {

namespace {

using Game::Presentation::Rendering::BaseRenderContainer;

// Creates the object already parented, so positions and scales set on it afterwards are local to
// that parent.
Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent->Transform()));
}

// The camera and the probes every container has; the probes after the first start off.
Engine::Camera* AddStudio(Engine::SceneObject* root, BaseRenderContainer* container) {
    Engine::SceneObject* cameraObject = Child(root, "Camera");
    cameraObject->Transform()->SetLocalPosition(Engine::Vector3(0.0F, 2.0F, -8.0F));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(30.0F);
    container->Camera = Engine::Ref<Engine::Camera>(camera);
    container->Resolution = {1024, 1024};
    Engine::SceneObject* probes = Child(root, "ReflectionProbes");
    bool first = true;
    for (const char* name : RenderContainerProbeNames) {
        Engine::SceneObject* probe = Child(probes, name);
        probe->AddComponent<Engine::ReflectionProbe>();
        // The first pass activates probe_day and the second leaves probe_night off. The order of
        // RenderContainerProbeNames therefore decides which probe starts on, and a name appended
        // to it starts off in both containers.
        probe->SetActive(first);
        first = false;
    }
    return camera;
}

void BuildLocomotiveRenderContainer(Engine::SceneObject& prototype) {
    Engine::SceneObject* root = &prototype;
    root->SetName("LocomotiveRenderContainer");
    root->SetLayer(RenderContainerLayer);
    auto* container = root->AddComponent<Game::Presentation::Rendering::LocomotiveRenderContainer>();
    AddStudio(root, container);
    Engine::SceneObject* lookAt = Child(root, "CameraLookAtPoint");
    lookAt->Transform()->SetLocalPosition(Engine::Vector3(0.0F, 1.5F, -4.0F));
    container->CameraLookAtPoint = Engine::Ref<Engine::Transform>(lookAt->Transform());
    container->LocomotiveWheelSpeed = Engine::Vector2(0.8F, 1.6F);
    container->ShadowExtraSize = 2.0F;
    Engine::SceneObject* shadow = Child(root, "Shadow");
    shadow->Transform()->SetLocalScale(Engine::Vector3(4.0F, 1.0F, 1.0F));
    container->Shadow = Engine::Ref<Engine::Transform>(shadow->Transform());
    // Two rail pieces that take turns under the train.
    Engine::SceneObject* rails = Child(root, "Rails");
    auto* mover = rails->AddComponent<Quarrowe::Common::Utils::InfiniteMover>();
    Engine::SceneObject* first = Child(rails, "RailsA");
    Engine::SceneObject* second = Child(rails, "RailsB");
    // RailsB starts at the same z = 40 that the mover gets as ReplacePosition, against the
    // movement along -z. The spacing is written twice, so a change to one value needs the same
    // change to the other.
    second->Transform()->SetLocalPosition(Engine::Vector3(0.0F, 0.0F, 40.0F));
    mover->Object1 = Engine::Ref<Engine::Transform>(first->Transform());
    mover->Object2 = Engine::Ref<Engine::Transform>(second->Transform());
    mover->MovementVector = Engine::Vector3(0.0F, 0.0F, -1.0F);
    mover->ReplacePosition = Engine::Vector3(0.0F, 0.0F, 40.0F);
    container->RailsMover = Engine::Ref<Quarrowe::Common::Utils::InfiniteMover>(mover);
    // The camera's paths: an arc in front of the train and a rise from track level.
    auto* horizontal = Child(root, "SplineHorizontal")->AddComponent<Engine::SplineContainer>();
    // The ends mirror each other at x = -8 and 8, and the middle knot stands furthest back at z =
    // -9.
    horizontal->Knots = {{-8.0F, 2.0F, -6.0F}, {0.0F, 2.0F, -9.0F}, {8.0F, 2.0F, -6.0F}};
    auto* vertical = Child(root, "SplineVertical")->AddComponent<Engine::SplineContainer>();
    vertical->Knots = {{0.0F, -1.0F, 0.0F}, {0.0F, 3.0F, 0.0F}};
    auto* cameraSpline = root->AddComponent<Game::Presentation::Rendering::LocomotiveRenderContainerCameraSpline>();
    cameraSpline->SplineHorizontal = Engine::Ref<Engine::SplineContainer>(horizontal);
    cameraSpline->SplineVertical = Engine::Ref<Engine::SplineContainer>(vertical);
    cameraSpline->RelativePositionHorizontal = 0.5F;
    // As a fraction of the rise from y = -1 to y = 3, 0.4 is y = 0.6, and the limits 0.2 and 0.8
    // are y = -0.2 and y = 2.2. Both starting positions lie inside their clamp ranges; keep them
    // there when changing either.
    cameraSpline->RelativePositionVertical = 0.4F;
    cameraSpline->UseGyro = true;
    cameraSpline->HorizontalClampValues = Engine::Vector2(0.2F, 0.8F);
    cameraSpline->VerticalClampValues = Engine::Vector2(0.2F, 0.8F);
}

// The container component is created as AddStudio's argument, so it exists before its camera and
// resolution are filled in. Nothing else is added, so the camera keeps the position AddStudio gave
// it.
void BuildCharacterRenderContainer(Engine::SceneObject& prototype) {
    Engine::SceneObject* root = &prototype;
    root->SetName("CharacterRenderContainer");
    root->SetLayer(RenderContainerLayer);
    AddStudio(root, root->AddComponent<Game::Presentation::Rendering::CharacterRenderContainer>());
}

} // namespace

void RegisterRenderContainers() {
    Engine::Templates::Register(LocomotiveRenderContainerKey, &BuildLocomotiveRenderContainer);
    Engine::Templates::Register(CharacterRenderContainerKey, &BuildCharacterRenderContainer);
}

} // namespace Content::Templates
