/*
 * Opens the prompt in two steps: the backend's request queues a callback, and the callback opens
 * the popup.
 */
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"

#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Model::RateBox {

void RateBoxModel::OnRateBoxOpenRequestedFromServer() {
    if (_presentation == nullptr) {
        Log::Warning("No presentation to open the rate box", "RateBoxModel");
        return;
    }
    // The lambda holds a bare this, so the model must outlive the queued entry.
    _presentation->AddForcedPopup([this] { OpenRateBox(); }, OpenDelaySeconds);
}

void RateBoxModel::OpenRateBox() {
    // Tested again because the pointer may have been reset to null while the callback waited.
    if (_presentation == nullptr) {
        Log::Warning("No presentation to open the rate box", "RateBoxModel");
        return;
    }
    _presentation->OpenPopup(PopupName);
}

} // namespace Game::Model::RateBox
