#pragma once
// The popup manager's stand-in until the popup framework exists: it records every open request
// and keeps a stack of what is shown, so that the stack queries answer as the real manager would.
// An opened popup goes on top of the stack as a RecordedPopup (with an empty id) until it is
// closed; Show puts a popup object of the caller's on the stack.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Popups/IPopupManager.h"

namespace Quarrowe::Common::Popups {

class RecordingPopupManager final : public IPopupManager {
public:
    struct OpenRequest {
        std::type_index Type;
        // Empty for an open by type.
        std::any Parameters;
        PopupOptions Options;
    };

    class RecordedPopup final : public IPopup {
    public:
        explicit RecordedPopup(std::any parameters) : Parameters(std::move(parameters)) {}
        std::string PopupId() const override { return {}; }
        std::any Parameters;
    };

    void OpenByType(const std::type_index& popupType, const PopupMetadata*, PopupOptions options) override {
        _requests.push_back({popupType, {}, options});
        Push(std::make_shared<RecordedPopup>(std::any()), 0);
    }
    void OpenWithParameters(std::any parameters, PopupOptions options) override {
        _requests.push_back({parameters.type(), parameters, options});
        Push(std::make_shared<RecordedPopup>(std::move(parameters)), 0);
    }

    IPopup* Peek() const override { return _stack.empty() ? nullptr : _stack.back().Popup.get(); }
    bool IsEmpty() const override { return Peek() == nullptr; }
    bool IsVisible(std::string_view popupId, int instanceId) const override {
        return std::any_of(_stack.begin(), _stack.end(), [&](const Shown& shown) {
            return shown.InstanceId == instanceId && shown.Popup->PopupId() == popupId;
        });
    }
    IPopup* Find(const std::function<bool(const IPopup&)>& matches, int instanceId) const override {
        for (auto shown = _stack.rbegin(); shown != _stack.rend(); ++shown) {
            if (shown->InstanceId == instanceId && matches(*shown->Popup)) return shown->Popup.get();
        }
        return nullptr;
    }

    // Counts the presses; true while a popup is shown.
    bool HandleBackButton() override {
        ++_backButtonPresses;
        return !_stack.empty();
    }
    int BackButtonPresses() const noexcept { return _backButtonPresses; }

    // Puts the caller's popup object on top of the stack.
    void Show(std::shared_ptr<IPopup> popup, int instanceId = 0) { Push(std::move(popup), instanceId); }
    void Close(const IPopup* popup) {
        std::erase_if(_stack, [&](const Shown& shown) { return shown.Popup.get() == popup; });
    }
    void CloseAll(bool instant = false) {
        (void)instant;
        ++_closeAllCalls;
        _stack.clear();
    }
    void CloseById(std::string_view popupId, int instanceId) {
        std::erase_if(_stack, [&](const Shown& shown) {
            return shown.InstanceId == instanceId && shown.Popup->PopupId() == popupId;
        });
    }
    int CloseAllCalls() const noexcept { return _closeAllCalls; }

    // Every open request so far, oldest first.
    const std::vector<OpenRequest>& Requests() const noexcept { return _requests; }
    void ClearRequests() { _requests.clear(); }
    // The parameters of every open request with parameters of type T, oldest first.
    template <class T>
    std::vector<T> OpenedWith() const {
        std::vector<T> found;
        for (const OpenRequest& request : _requests) {
            if (const T* parameters = std::any_cast<T>(&request.Parameters)) found.push_back(*parameters);
        }
        return found;
    }

private:
    int _backButtonPresses = 0;
    int _closeAllCalls = 0;
    struct Shown {
        std::shared_ptr<IPopup> Popup;
        int InstanceId = 0;
    };
    void Push(std::shared_ptr<IPopup> popup, int instanceId) { _stack.push_back({std::move(popup), instanceId}); }

    std::vector<OpenRequest> _requests;
    std::vector<Shown> _stack;
};

} // namespace Quarrowe::Common::Popups
