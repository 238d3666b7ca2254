#pragma once
// Makes its object addressable by the tutorial under a name: from its wake-up to its destruction
// the element is in the tutorial manager's registry under its object's name. Once it has started,
// the object's name and TutorialID are the same; renaming goes through ReName, which moves the
// registry entry and tells the tutorial channel.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"

namespace Engine {
class SceneObject;
}

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

class TutorialVisualElements;

class TutorialElement : public Engine::Cloneable<TutorialElement, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    TutorialElement() = default;
    TutorialElement(const TutorialElement&) = default;

    // The element's tutorial name; empty means the object's name.
    std::string TutorialID;

    void ReName(const std::string& newName);
    // Gives the object an element when it has none, under that name.
    static TutorialElement* AttachMeHere(Engine::SceneObject* sceneObject, const std::string& tutorialName);

    std::string TypeName() const override { return "TutorialElement"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The element's own wake-up: name, then registration.
    void AwakeElement();

private:
    // The manager's registry; none without a context or a manager.
    static TutorialVisualElements* Registry();

    std::string _originalName;
};

} // namespace Game::Presentation::Tutorial
