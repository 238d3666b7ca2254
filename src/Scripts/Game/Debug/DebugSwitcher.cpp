/*
 * Lets a developer page through named scene objects with buttons that lead to ShowItem. Awake
 * wires the buttons, hides the panel and subscribes to the start event, which makes it visible
 * again. The first step resolves the names in Items to references, and later steps reuse them,
 * moving an index that wraps at both ends.
 */
#include "Scripts/Game/Debug/DebugSwitcher.h"

#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Game::Debug {

namespace {

// The first object named name in the loaded scenes: roots first, then their descendants.
Engine::SceneObject* FindSceneObject(const std::string& name) {
    // Roots are collected during the first pass so that the second can search their descendants. A
    // root in a later scene therefore wins over a nested object of the same name in an earlier
    // one.
    std::vector<Engine::SceneObject*> roots;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene.IsLoaded()) continue;
        for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
            if (root->Name() == name) return root;
            roots.push_back(root);
        }
    }
    for (Engine::SceneObject* root : roots) {
        // The argument true includes inactive objects, which matters because the entries to switch
        // to may be hidden.
        for (Engine::Transform* child : root->GetComponentsInChildren<Engine::Transform>(true)) {
            if (child->SceneObject()->Name() == name) return child->SceneObject();
        }
    }
    return nullptr;
}

} // namespace

void DebugSwitcher::Awake() {
    using Quarrowe::Common::Utils::SceneObjectUtils;
    if (NextButton)
        SceneObjectUtils::SetOnClickListener(NextButton, System::Delegate<void()>::Bind<&DebugSwitcher::ShowNext>(this));
    if (PreviousButton)
        SceneObjectUtils::SetOnClickListener(PreviousButton,
                                             System::Delegate<void()>::Bind<&DebugSwitcher::ShowPrevious>(this));
    if (CloseButton)
        SceneObjectUtils::SetOnClickListener(CloseButton, System::Delegate<void()>::Bind<&DebugSwitcher::Close>(this));
    _sceneObjects.reserve(Items.size());
    SceneObject()->SetActive(false);
    if (Context() != nullptr) {
        RegisterEvent<&DebugSwitcher::Open>();
        // Remembered so that OnDestroy unregisters only what was registered; without a context
        // there is no subscription to undo.
        _subscribed = true;
    }
}

void DebugSwitcher::OnDestroy() {
    if (_subscribed) UnregisterEvent<&DebugSwitcher::Open>();
}

void DebugSwitcher::Open(const std::shared_ptr<DebugSwitcherStartEvent>&) { SceneObject()->SetActive(true); }

void DebugSwitcher::FindItems() {
    for (const std::string& name : Items) {
        if (Engine::SceneObject* object = FindSceneObject(name)) {
            _sceneObjects.emplace_back(object);
        } else {
            Log::Error("No scene object named \"" + name + "\" to switch.", LogTag);
        }
    }
}

void DebugSwitcher::ShowItem(int delta) {
    // An empty list means nothing has been resolved yet, so the search is repeated on each step
    // until at least one name is found.
    if (_sceneObjects.empty()) FindItems();
    const int count = static_cast<int>(Items.size());
    // The index starts at -1, so the first next step gives 0. A first previous step gives -2,
    // which wraps to the last entry; with four items that is 3, and a next step from there gives 4
    // and wraps to 0.
    _currentItemIndex += delta;
    if (_currentItemIndex < 0) _currentItemIndex = count - 1;
    if (_currentItemIndex >= count) _currentItemIndex = 0;
    for (std::size_t i = 0; i < _sceneObjects.size(); ++i) {
        // The references are kept between steps, so an object may have been destroyed since it was
        // found; such an entry is skipped.
        Engine::SceneObject* object = _sceneObjects[i].Get();
        if (object == nullptr) continue;
        const bool shown = static_cast<int>(i) == _currentItemIndex;
        object->SetActive(shown);
        if (shown && Text) Text->SetText(Items[i]);
    }
}

void DebugSwitcher::RemapReferences(const Engine::ReferenceMap& map) {
    map(NextButton);
    map(PreviousButton);
    map(CloseButton);
    map(Text);
    for (auto& object : _sceneObjects) map(object);
}

} // namespace Game::Debug
