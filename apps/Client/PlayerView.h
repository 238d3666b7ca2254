#pragma once
// What a player would see of the running client, printed a line per aspect whenever that aspect
// changes: the current screen, the open popups (front first), the HUD's amounts, the tutorial's
// enabled steps and the trains in the trainyard.
#include <array>
#include <string>

namespace Quarrowe::Common::Popups {
class IPopup;
}

namespace Client {

class PlayerView {
public:
    // Called once at the end of every frame.
    void Update();

private:
    enum Aspect : int { Screen = 0, Popups = 1, Hud = 2, Tutorial = 3, Trains = 4, Count = 5 };
    std::array<std::string, Count> _shown;
};

} // namespace Client
