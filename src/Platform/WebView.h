#pragma once
// An embedded web page over the game, as a scene component: its toolbar, frame, the page it loads
// and whether it is shown, and the four notifications a device's web view raises (a page finished
// loading, the screen turned, the player asks to close, the page sent a message through the
// view's message scheme). There is no browser here: the component records what it is told and
// raises a notification only when the owner of the device side (a test) calls Raise*.
#include <functional>
#include <map>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Screen.h"

namespace Platform {

struct WebViewMessage {
    std::string Path;
    std::string RawMessage;
    std::map<std::string, std::string> Args;
};

struct WebViewToolbar {
    bool NavigationButtonsHidden = false;
    std::string DoneButtonText;
    std::string Title;
    bool Shown = false;
};

class WebView final : public Engine::Cloneable<WebView> {
public:
    WebViewToolbar Toolbar;
    Engine::Rect Frame;

    std::function<void(int statusCode, const std::string& url)> OnPageFinished;
    std::function<void(Engine::ScreenOrientation orientation)> OnOrientationChanged;
    // True allows the close.
    std::function<bool()> OnShouldClose;
    std::function<void(const WebViewMessage& message)> OnMessageReceived;

    void Load(const std::string& url) { _url = url; }
    // Edge "none" and no fade when fade is false.
    void Show(bool fade, float duration) {
        _shown = true;
        _fade = fade;
        _duration = duration;
    }
    const std::string& Url() const noexcept { return _url; }
    bool IsShown() const noexcept { return _shown; }
    bool Fade() const noexcept { return _fade; }
    float Duration() const noexcept { return _duration; }

    // The device side.
    void RaisePageFinished(int statusCode, const std::string& url) {
        if (OnPageFinished) OnPageFinished(statusCode, url);
    }
    void RaiseOrientationChanged(Engine::ScreenOrientation orientation) {
        if (OnOrientationChanged) OnOrientationChanged(orientation);
    }
    // Whether the view closed.
    bool RaiseShouldClose() {
        const bool close = !OnShouldClose || OnShouldClose();
        if (close) _shown = false;
        return close;
    }
    void RaiseMessageReceived(const WebViewMessage& message) {
        if (OnMessageReceived) OnMessageReceived(message);
    }

    std::string TypeName() const override { return "WebView"; }

private:
    std::string _url;
    bool _shown = false;
    bool _fade = false;
    float _duration = 0.0F;
};

} // namespace Platform
