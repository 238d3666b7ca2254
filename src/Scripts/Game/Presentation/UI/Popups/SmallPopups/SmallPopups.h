#pragma once
// The small popups of the game: the quit confirmation, the template-only notices (performance
// warning, intro, full bank), the text input and the generic information.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/QuitGamePopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"

namespace Game::Presentation::UI::Popups {

// A popup whose whole content is its template.
template <class TData>
class TemplatePopup : public Engine::Cloneable<TemplatePopup<TData>, UI::Popup::CVPopup<TData>> {
public:
    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(TData::PopupId); }

protected:
    void Init() override {}
};

class PerformanceWarningPopupBehaviour final
    : public Engine::Cloneable<PerformanceWarningPopupBehaviour,
                               TemplatePopup<Game::Presentation::Popups::PerformanceWarningPopupParameters>> {
public:
    std::string TypeName() const override { return "PerformanceWarningPopupBehaviour"; }
};

class IntroPopupBehaviour final : public Engine::Cloneable<IntroPopupBehaviour, TemplatePopup<IntroPopupParameters>> {
public:
    std::string TypeName() const override { return "IntroPopupBehaviour"; }
};

class FullBankPopupBehaviour final
    : public Engine::Cloneable<FullBankPopupBehaviour, TemplatePopup<FullBankPopupParameters>> {
public:
    std::string TypeName() const override { return "FullBankPopupBehaviour"; }
};

// The panel's one button quits the application, only while it is enabled.
class QuitGamePopupBehaviour final
    : public Engine::Cloneable<QuitGamePopupBehaviour,
                               UI::Popup::CVPopup<Game::Presentation::Popups::QuitGamePopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::QuitGamePopupParameters>;

public:
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::QuitGamePopupParameters::PopupId);
    }
    void OnQuitClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
    }
    std::string TypeName() const override { return "QuitGamePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
};

// Asks for a text: the confirm button hands the entered text to the caller, then closes.
class InputPopupBehaviour final : public Engine::Cloneable<InputPopupBehaviour, UI::Popup::CVPopup<InputPopupParameters>> {
    using Base = UI::Popup::CVPopup<InputPopupParameters>;

public:
    InputPopupBehaviour() = default;
    InputPopupBehaviour(const InputPopupBehaviour& other)
        : Cloneable(other), _headerText(other._headerText), _placeholderText(other._placeholderText),
          _inputField(other._inputField), _confirmButton(other._confirmButton) {}

    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Engine::TextComponent> _placeholderText;
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<SharedWidgets::ButtonBehaviour> _confirmButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(InputPopupParameters::PopupId); }
    void OnConfirmClick();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_headerText);
        map(_placeholderText);
        map(_inputField);
        map(_confirmButton);
    }
    std::string TypeName() const override { return "InputPopupBehaviour"; }

protected:
    void Init() override;

private:
    std::function<void(const std::string&)> _returnValue;
};

// A title, a body and an action button that closes the popup (and, with translated texts, then
// runs the caller's action). The button's label comes from the template.
class GenericInfoPopupBehaviour final
    : public Engine::Cloneable<GenericInfoPopupBehaviour, UI::Popup::CVPopup<GenericInfoParameters>> {
    using Base = UI::Popup::CVPopup<GenericInfoParameters>;

public:
    GenericInfoPopupBehaviour() = default;
    GenericInfoPopupBehaviour(const GenericInfoPopupBehaviour& other)
        : Cloneable(other), _titleText(other._titleText), _articleImage(other._articleImage),
          _bodyText(other._bodyText), _actionButton(other._actionButton) {}

    Engine::Ref<Engine::TextComponent> _titleText;
    Engine::Ref<Engine::Image> _articleImage;
    Engine::Ref<Engine::TextComponent> _bodyText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(GenericInfoParameters::PopupId); }
    void OnActionClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_titleText);
        map(_articleImage);
        map(_bodyText);
        map(_actionButton);
    }
    std::string TypeName() const override { return "GenericInfoPopupBehaviour"; }

protected:
    void Init() override;

private:
    std::string Translate(const std::string& key) const;

    // Run after the close; empty without translated texts.
    std::function<void()> _onClickAction;
};

} // namespace Game::Presentation::UI::Popups
