#pragma once
// "automatization_warning" asks before a change on an automation line: a title, one text and one
// confirm button, which closes the popup and then runs the change; any other close drops it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

struct AutomatizationWarningPopupParameters {
    static constexpr std::string_view PopupId = "automatization_warning";

    AutomatizationWarningPopupParameters() = default;
    // Both texts already translated.
    AutomatizationWarningPopupParameters(std::string textTitle, std::string textBody, std::function<void()> confirmCallback)
        : TextTitle(std::move(textTitle)), TextBody(std::move(textBody)), ConfirmCallback(std::move(confirmCallback)) {}

    std::string TextTitle;
    std::string TextBody;
    std::function<void()> ConfirmCallback;
};

class AutomatizationWarningPopup final
    : public Engine::Cloneable<AutomatizationWarningPopup, UI::Popup::CVPopup<AutomatizationWarningPopupParameters>> {
    using Base = UI::Popup::CVPopup<AutomatizationWarningPopupParameters>;

public:
    AutomatizationWarningPopup() = default;
    AutomatizationWarningPopup(const AutomatizationWarningPopup& other)
        : Cloneable(other), _modularComponent(other._modularComponent) {}

    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(AutomatizationWarningPopupParameters::PopupId); }
    // Closes, then runs the change (nothing without one); the button's flag is not looked at.
    void OnConfirmClicked(bool isValid);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
    }
    std::string TypeName() const override { return "AutomatizationWarningPopup"; }

protected:
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
