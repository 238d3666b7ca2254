#pragma once
// Small developer components placed on the developer tools' objects; none takes part in play.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Utils/Referencable/ReferencableSceneObject.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

// Writes the "AudioLibrary" constants file from Items (an editor tool).
class DebugDataHacker
    : public Engine::Cloneable<DebugDataHacker, Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    std::vector<std::string> Items;
    Engine::Ref<Engine::SceneObject> InteractionLock;

    // Under root (the working folder when empty); a missing folder reaches the caller.
    void Generate(const std::string& root = {}) const;
    void Add100Xp() const {}

    void RemapReferences(const Engine::ReferenceMap& map) override { map(InteractionLock); }
    std::string TypeName() const override { return "DebugDataHacker"; }
};

// Shift+Q hands the Popup reference itself to the popup manager, which knows no popup for it.
class TutorialTestBehaviour
    : public Engine::Cloneable<TutorialTestBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    Engine::Ref<Engine::SceneObject> TestObject;
    std::vector<Quarrowe::Common::Utils::Referencable::ReferencableSceneObject> TestObjects;
    Engine::Ref<Quarrowe::Common::Popups::Popup<>> Popup;

    void OpenPopup() const;
    // Flips the active state of every object of TestObjects.
    void TestMethod() const;
    void LogSomething() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(TestObject);
        map(Popup);
    }
    std::string TypeName() const override { return "TutorialTestBehaviour"; }

protected:
    void Update() override;
};

// Reserved for a UI test-automation agent; it has no behaviour.
class UITestAgentLoader
    : public Engine::Cloneable<UITestAgentLoader,
                               Quarrowe::Common::NuvoEngineBehavior<CV2Application::Networking::MainContext>> {
public:
    std::string TypeName() const override { return "UITestAgentLoader"; }
};

struct LABData {
    std::string Text = "This is LABData";
};

class LabElementTest : public Engine::Cloneable<LabElementTest, Engine::Behaviour> {
public:
    Engine::Ref<Engine::TextComponent> MainText;

    // Its previous text and the data's, separated by a blank.
    void Init(const LABData& data);
    // The layout animator's entry; none changes nothing.
    void Init(const std::shared_ptr<LABData>& data) {
        if (data != nullptr) Init(*data);
    }
    void SetOnFire() const;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(MainText); }
    std::string TypeName() const override { return "LabElementTest"; }

protected:
    void Awake() override;
};

// The object's distance from the main camera along the camera's forward axis, every frame.
class DebugDistanceToCamera : public Engine::Cloneable<DebugDistanceToCamera, Engine::Behaviour> {
public:
    float DistanceToCamera = 0.0F;
    float RawNormalizedValue = 0.0F;
    float ScaledDistanceValue = 0.0F;
    float RealScale = 0.0F;
    float MinCameraY = 0.0F;
    float MaxCameraY = 0.0F;

    float ScaleValue(float) const { return 1.0F; }
    std::string TypeName() const override { return "DebugDistanceToCamera"; }

protected:
    void Update() override;
};

class DEBUG_DestroyedObjectBehaviour : public Engine::Cloneable<DEBUG_DestroyedObjectBehaviour, Engine::Behaviour> {
public:
    std::string TypeName() const override { return "DEBUG_DestroyedObjectBehaviour"; }
};

} // namespace Game::Debug
