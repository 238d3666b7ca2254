#pragma once
// Where floating texts go: the one floating-text component that registered itself. Without one a
// text is not shown and the error "There is no FloatingNotificationText assigned" is logged.
// Main thread only; the component unregisters before it goes away.
#include <string_view>

#include "Engine/Logger.h"

namespace Quarrowe::Common::Popups {

class IFloatingNotificationText {
public:
    virtual ~IFloatingNotificationText() = default;
    // At the screen centre, for duration seconds.
    virtual void ShowText(std::string_view text, float duration) = 0;
    // At the pointer, kept inside the screen.
    virtual void ShowTextHere(std::string_view text, float duration) = 0;
};

class FloatingNotificationTextProvider {
public:
    static constexpr std::string_view MissingMessage = "There is no FloatingNotificationText assigned";

    FloatingNotificationTextProvider() = delete;

    static void Register(IFloatingNotificationText* text) noexcept { Slot() = text; }
    // Only the registered one unregisters.
    static void Unregister(const IFloatingNotificationText* text) noexcept {
        if (Slot() == text) Slot() = nullptr;
    }
    static void ShowText(std::string_view text, float duration) {
        if (IFloatingNotificationText* target = Target()) target->ShowText(text, duration);
    }
    static void ShowTextHere(std::string_view text, float duration) {
        if (IFloatingNotificationText* target = Target()) target->ShowTextHere(text, duration);
    }

private:
    static IFloatingNotificationText*& Slot() noexcept {
        static IFloatingNotificationText* registered = nullptr;
        return registered;
    }
    static IFloatingNotificationText* Target() {
        IFloatingNotificationText* target = Slot();
        if (target == nullptr) Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, MissingMessage);
        return target;
    }
};

} // namespace Quarrowe::Common::Popups
