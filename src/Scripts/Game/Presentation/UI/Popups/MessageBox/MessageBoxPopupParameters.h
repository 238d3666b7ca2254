#pragma once
// A generic message ("message_box"): header, body, up to two styled buttons with their own actions
// and a callback for the template's close buttons (each action may be empty).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Presentation::UI::Popups {

struct MessageBoxButton {
    MessageBoxButton(std::string text, std::string buttonStyle, std::function<void()> action)
        : Text(std::move(text)), ButtonStyle(std::move(buttonStyle)), Action(std::move(action)) {}

    std::string Text;
    // A style name of the shared button widget.
    std::string ButtonStyle;
    std::function<void()> Action;
};

struct MessageBoxPopupParameters {
    static constexpr std::string_view PopupId = "message_box";

    MessageBoxPopupParameters(std::string header, std::string message, std::function<void()> onClose,
                              std::optional<MessageBoxButton> button1, std::optional<MessageBoxButton> button2)
        : Header(std::move(header)), Message(std::move(message)), OnClose(std::move(onClose)),
          Button1(std::move(button1)), Button2(std::move(button2)) {}

    std::string Header;
    std::string Message;
    std::function<void()> OnClose;
    std::optional<MessageBoxButton> Button1;
    std::optional<MessageBoxButton> Button2;
};

} // namespace Game::Presentation::UI::Popups
