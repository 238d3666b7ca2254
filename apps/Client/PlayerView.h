#pragma once
// What a player would see of the running client, printed a line per aspect whenever that aspect
// changes: the current screen, the open popups (front first), the HUD's amounts, the tutorial's
// enabled steps, the trains in the trainyard and the train the camera follows. The lines are also what decides when a picture
// of the screen is due (--screenshot).
#include <array>
#include <string>

namespace Quarrowe::Common::Popups {
class IPopup;
}

namespace Client {

class PlayerView {
public:
    // Called once at the end of every frame: reads what is shown, prints each changed line when
    // print is set, and tells whether any line changed.
    bool Update(bool print);
    // The current screen as its line names it ("none" without one).
    const std::string& ScreenName() const noexcept { return _shown[Screen]; }

private:
    enum Aspect : int { Screen = 0, Popups = 1, Hud = 2, Tutorial = 3, Trains = 4, Camera = 5, Count = 6 };
    std::array<std::string, Count> _shown;
};

} // namespace Client
