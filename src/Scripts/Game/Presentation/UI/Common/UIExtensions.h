#pragma once
// One-call listener replacement for the UI controls, and an image-and-text filled with a material
// amount. Each setter first removes every listener added at run time (those configured where the
// control was built stay), then adds the given one.
#include <string>

#include "Engine/ListenerEvent.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation {

class PresentationContext;

struct UIExtensions {
    UIExtensions() = delete;

    static void SetOnChangedListener(Engine::Toggle& toggle, Engine::ListenerEvent<bool>::Listener onChanged) {
        Replace(toggle.OnValueChanged(), std::move(onChanged));
    }
    static void SetOnChangedListener(Engine::InputField& inputField,
                                     Engine::ListenerEvent<const std::string&>::Listener onChanged) {
        Replace(inputField.OnValueChanged(), std::move(onChanged));
    }
    static void SetOnSubmittedListener(Engine::InputField& inputField,
                                       Engine::ListenerEvent<const std::string&>::Listener onSubmitted) {
        Replace(inputField.OnSubmit(), std::move(onSubmitted));
    }
    static void SetOnValueChangedListener(Engine::ScrollRect& scrollRect,
                                          Engine::ListenerEvent<Engine::Vector2>::Listener onChanged) {
        Replace(scrollRect.OnValueChanged(), std::move(onChanged));
    }
    // Any virtual layout that drives a scroll view (its ScrollRect()); a layout without one fails
    // with NullReferenceException.
    template <class TLayout>
    static void SetOnScrollListener(TLayout& layout, Engine::ListenerEvent<Engine::Vector2>::Listener onChanged) {
        Engine::ScrollRect* scrollRect = layout.ScrollRect();
        if (scrollRect == nullptr) throw System::NullReferenceException();
        SetOnValueChangedListener(*scrollRect, std::move(onChanged));
    }

    // The item's material icon (not resized to the sprite) and its amount in the game's number
    // format. A material the definitions do not know throws DefinitionNotFoundException; a
    // component without image or text, or a context without asset manager or definitions, throws
    // NullReferenceException.
    static void SetItem(Quarrowe::Common::UxLibrary::UXLibBasicComponent& imageText,
                        const Game::Model::ValueObjects::Item& item, const PresentationContext& context);

private:
    template <class... A>
    static void Replace(Engine::ListenerEvent<A...>& event, typename Engine::ListenerEvent<A...>::Listener listener) {
        event.RemoveAllListeners();
        event.AddListener(std::move(listener));
    }
};

} // namespace Game::Presentation
