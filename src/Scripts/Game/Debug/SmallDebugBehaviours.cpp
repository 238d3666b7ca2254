#include "Scripts/Game/Debug/SmallDebugBehaviours.h"

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/ConstCollectionGenerator.h"

namespace Game::Debug {

void DebugDataHacker::Generate(const std::string& root) const {
    if (root.empty()) {
        Quarrowe::Common::Utils::ConstCollectionGenerator::CreateFile("AudioLibrary", Items);
    } else {
        Quarrowe::Common::Utils::ConstCollectionGenerator::CreateFile(root, "AudioLibrary", Items);
    }
}

void TutorialTestBehaviour::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Q) && Engine::Input::GetKey(Engine::KeyCode::LeftShift)) OpenPopup();
}

void TutorialTestBehaviour::OpenPopup() const {
    Quarrowe::Common::Popups::IPopupManager& popups = Quarrowe::Common::Popups::PopupManager::Instance();
    popups.Open(Popup);
}

void TutorialTestBehaviour::TestMethod() const {
    for (const auto& reference : TestObjects) {
        if (Engine::SceneObject* object = reference.Value()) object->SetActive(!object->ActiveSelf());
    }
}

void TutorialTestBehaviour::LogSomething() const { Log::Debug("TutorialTestBehaviour.LogSomething"); }

void LabElementTest::Awake() {
    if (auto* text = MainText.Get()) text->SetText("");
}

void LabElementTest::Init(const LABData& data) {
    if (auto* text = MainText.Get()) text->SetText(text->Text() + " " + data.Text);
}

void LabElementTest::SetOnFire() const { Log::Debug("asd"); }

void DebugDistanceToCamera::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Transform* eye = camera->Transform();
    DistanceToCamera = Engine::Vector3::Dot(Transform()->Position() - eye->Position(), eye->Forward());
    ScaledDistanceValue = 1.0F;
    RealScale = 0.0F;
}

} // namespace Game::Debug
