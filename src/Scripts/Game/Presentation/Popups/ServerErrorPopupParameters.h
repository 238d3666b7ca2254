#pragma once
// The server-error popup ("server_error"): a title, a text (with the failed request's short id in
// parentheses when there is one), one button with its action; the code and the restart flag are
// carried for callers. No parameterless construction: it is never opened by id alone.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Presentation {

struct ServerErrorPopupParameters {
    static constexpr std::string_view PopupId = "server_error";

    ServerErrorPopupParameters(std::string title, std::string message, std::string hash, std::string actionName,
                               std::function<void()> action, std::string code, bool showRestart)
        : Action(std::move(action)), ActionName(std::move(actionName)), Hash(std::move(hash)), Title(std::move(title)),
          Message(std::move(message)), Code(std::move(code)), ShowRestart(showRestart) {}

    // Run after the action button has closed the popup; may be empty.
    std::function<void()> Action;
    std::string ActionName;
    // Empty: no parentheses after the message.
    std::string Hash;
    std::string Title;
    std::string Message;
    std::string Code;
    bool ShowRestart = false;

    static ServerErrorPopupParameters Info(std::string title, std::string message, std::string actionName,
                                           std::function<void()> action, bool showRestart) {
        return {std::move(title), std::move(message), {}, std::move(actionName), std::move(action), {}, showRestart};
    }
    static ServerErrorPopupParameters Error(std::string title, std::string message, std::string hash,
                                            std::string actionName, std::function<void()> action, std::string code,
                                            bool showRestart) {
        return {std::move(title),  std::move(message), std::move(hash), std::move(actionName),
                std::move(action), std::move(code),    showRestart};
    }
};

} // namespace Game::Presentation
