/*
 * Keeps an element's registry entry in step with its object's name. Awake files the entry, Start
 * settles the name and then announces the element, ReName moves the entry and OnDestroy removes
 * it. The registry finds entries by the object's current name, so a registered object must be
 * unregistered before its name changes.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialVisualElements.h"
#include "System/Exception.h"

namespace Game::Presentation::Tutorial {

TutorialVisualElements* TutorialElement::Registry() {
    PresentationContext* context = Context();
    if (context == nullptr) return nullptr;
    Tutorial::TutorialManager* manager = context->TutorialManager();
    return manager != nullptr ? &manager->VisualElements() : nullptr;
}

void TutorialElement::Awake() { AwakeElement(); }

void TutorialElement::AwakeElement() {
    _originalName = Name();
    // A set TutorialID replaces the object's name before registration, so the entry is filed under
    // the tutorial name.
    if (!TutorialID.empty()) SetName(TutorialID);
    TutorialVisualElements* registry = Registry();
    if (registry == nullptr) {
        // The element goes on without an entry; a later ReName files it if the registry exists by
        // then.
        Log::Error("VisualElement.Start failed to find Context instance - cannot register");
        return;
    }
    registry->Register(this);
}

void TutorialElement::Start() {
    if (TutorialID.empty() && Name() != TutorialID) {
        // The wake-up entry moves to the name the object carries now.
        const std::string current = Name();
        // ReName unregisters under the current name, so the wake-up name has to be back first.
        // Woken as "Shop" and since named "Shop2", the object becomes "Shop" again, and ReName
        // then drops that entry, files "Shop2" and stores it in TutorialID.
        SetName(_originalName);
        ReName(current);
    }
    // Sent after the name has settled, because listeners such as a waiting hand compare it.
    if (!TutorialEvents::VisualElementCreatedEvent.Empty()) {
        TutorialEvents::VisualElementCreatedEvent(VisualElementCreatedEvent{this});
    }
}

void TutorialElement::OnDestroy() {
    if (TutorialVisualElements* registry = Registry()) registry->Unregister(this);
}

void TutorialElement::ReName(const std::string& newName) {
    const std::string oldName = Name();
    TutorialVisualElements* registry = Registry();
    if (registry != nullptr) registry->Unregister(this);
    SetName(newName);
    TutorialID = newName;
    if (registry != nullptr) registry->Register(this);
    if (!TutorialEvents::VisualElementRenamedEvent.Empty()) {
        TutorialEvents::VisualElementRenamedEvent(VisualElementRenamedEvent{this, oldName, newName});
    }
}

TutorialElement* TutorialElement::AttachMeHere(Engine::SceneObject* sceneObject, const std::string& tutorialName) {
    if (sceneObject == nullptr) throw System::ArgumentNullException::ForParameter("sceneObject");
    TutorialElement* element = sceneObject->GetComponent<TutorialElement>();
    if (element == nullptr) element = sceneObject->AddComponent<TutorialElement>();
    element->ReName(tutorialName);
    return element;
}

} // namespace Game::Presentation::Tutorial
