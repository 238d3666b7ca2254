#pragma once
// What the rate-box model needs of the presentation: its forced-popup queue and its popup
// manager. The presentation context implements it and hands itself to the model.
#include <functional>
#include <string_view>

namespace Game::Model::RateBox {

class IRateBoxPresentation {
public:
    virtual ~IRateBoxPresentation() = default;
    // Queued behind the forced popups already waiting; opened no sooner than delaySeconds from now.
    virtual void AddForcedPopup(std::function<void()> open, double delaySeconds) = 0;
    // Opens the popup of that name with empty parameters.
    virtual void OpenPopup(std::string_view popupName) = 0;
};

} // namespace Game::Model::RateBox
