/*
 * Keeps the stored name, the label's text and the object's active flag in step, so that naming an
 * image shows its face and an empty name hides it.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"

#include "Engine/SceneObject.h"

namespace Game::Presentation::SharedWidgets {

void StandInFace::Show(const std::string& name) {
    if (name.empty()) {
        Hide();
        return;
    }
    _name = name;
    if (Engine::TextComponent* label = Label.Get()) label->SetText(name);
    SceneObject()->SetActive(true);
}

void StandInFace::Hide() {
    _name.clear();
    if (Engine::TextComponent* label = Label.Get()) label->SetText(std::string());
    SceneObject()->SetActive(false);
}

// A named face still counts as not shown while a parent object is inactive.
bool StandInFace::IsShown() const { return !_name.empty() && SceneObject()->ActiveInHierarchy(); }

StandInFace* StandInFace::Of(const Engine::RawImage* image) {
    // The search includes inactive children, since a hidden face is inactive itself.
    return image != nullptr ? image->GetComponentInChildren<StandInFace>(true) : nullptr;
}

void StandInFace::Name(const Engine::RawImage* image, const std::string& name) {
    if (StandInFace* face = Of(image)) face->Show(name);
}

} // namespace Game::Presentation::SharedWidgets
