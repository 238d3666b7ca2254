#pragma once
// What a device draws into a raw image from a camera or a film (a 3D vehicle, a talking character,
// a video) is stood in for by a plain face over the image that names what it shows: without that
// drawing, the player reads the name where the picture would be. The face is a child of the raw
// image's object, hidden until something is named on it.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"

namespace Game::Presentation::SharedWidgets {

class StandInFace final : public Engine::Cloneable<StandInFace, Engine::Component> {
public:
    // Set in the template: the label that names what is shown.
    Engine::Ref<Engine::TextComponent> Label;

    // Shows the face with the name over the image; an empty name hides it.
    void Show(const std::string& name);
    void Hide();
    bool IsShown() const;
    // The name the face shows; empty while hidden.
    const std::string& ShownName() const noexcept { return _name; }

    // The stand-in face of the raw image, when its template gave it one.
    static StandInFace* Of(const Engine::RawImage* image);
    // Shows the name on the raw image's stand-in face, or hides it for an empty name; nothing for
    // an image without one.
    static void Name(const Engine::RawImage* image, const std::string& name);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Label); }

private:
    std::string _name;
};

} // namespace Game::Presentation::SharedWidgets
