#pragma once
// What scene components ask of the notification manager: a floating text at the screen centre or at
// the pointer.
// The notification manager of the presentation layer implements it; until then tests hand in a
// fake.
#include <string_view>

namespace Game::Presentation {

class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    // Shows the text for duration seconds.
    virtual void ShowFloatingText(std::string_view text, float duration) = 0;
    // Shows the text at the pointer, kept inside the screen.
    virtual void ShowFloatingTextHere(std::string_view text, float duration) = 0;
};

} // namespace Game::Presentation
