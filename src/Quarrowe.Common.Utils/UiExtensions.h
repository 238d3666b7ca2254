#pragma once
// Listener set-up for UI controls that are configured again and again (a cell refilled, a popup
// reopened): each call removes the listeners code added to one event of the control (those
// configured where the control was built stay), then adds the given one, so an earlier set-up's
// handler is never called again. A missing control is a null reference; a destroyed one, a
// missing reference.
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "System/Delegate.h"

namespace Quarrowe::Common::Utils {

class UiExtensions {
public:
    UiExtensions() = delete;

    static void SetOnChangedListener(const Engine::Ref<Engine::Toggle>& toggle, System::Delegate<void(bool)> action);
    static void SetOnChangedListener(const Engine::Ref<Engine::InputField>& inputField,
                                     System::Delegate<void(const std::string&)> action);
    static void SetOnSubmittedListener(const Engine::Ref<Engine::InputField>& inputField,
                                       System::Delegate<void(const std::string&)> action);
    static void SetOnValueChangedListener(const Engine::Ref<Engine::ScrollRect>& scrollRect,
                                          System::Delegate<void(Engine::Vector2)> action);
};

} // namespace Quarrowe::Common::Utils
