#pragma once
// The server-error popup: a title, a text, one button with its action and optionally a restart
// button; the error form also shows a short request id and the error code.
#include <functional>
#include <string>

namespace Game::Presentation {

struct ServerErrorPopupParameters {
    std::function<void()> Action;
    std::string ActionName;
    std::string Hash;
    std::string Title;
    std::string Message;
    std::string Code;
    bool ShowRestart = false;

    static ServerErrorPopupParameters Info(std::string title, std::string message, std::string actionName,
                                           std::function<void()> action, bool showRestart) {
        return {std::move(action), std::move(actionName), {}, std::move(title), std::move(message), {}, showRestart};
    }
    static ServerErrorPopupParameters Error(std::string title, std::string message, std::string hash,
                                            std::string actionName, std::function<void()> action, std::string code,
                                            bool showRestart) {
        return {std::move(action),  std::move(actionName), std::move(hash), std::move(title),
                std::move(message), std::move(code),       showRestart};
    }
};

} // namespace Game::Presentation
