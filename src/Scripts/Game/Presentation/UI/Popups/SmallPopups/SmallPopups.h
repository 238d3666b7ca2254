#pragma once
// The small popups of the game: the quit confirmation, the template-only notices (performance
// warning, intro, full bank), the text input and the generic information.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/Widgets/TextScroller.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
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

// A translated title and a text revealed letter by letter; the popup closes itself once the text
// is shown.
class WelcomePopupBehaviour final : public Engine::Cloneable<WelcomePopupBehaviour, UI::Popup::CVPopup<WelcomeParameters>> {
    using Base = UI::Popup::CVPopup<WelcomeParameters>;

public:
    WelcomePopupBehaviour() = default;
    WelcomePopupBehaviour(const WelcomePopupBehaviour& other)
        : Cloneable(other), WelcomeText(other.WelcomeText), ScrollingText(other.ScrollingText) {}

    Engine::Ref<Engine::TextComponent> WelcomeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::TextScroller> ScrollingText;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(WelcomeParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(WelcomeText);
        map(ScrollingText);
    }
    std::string TypeName() const override { return "WelcomePopupBehaviour"; }

protected:
    void Init() override;

private:
    // The reveal whose end closes the popup: a reveal started again on a re-show ends the one
    // before it, which must not close the popup.
    std::uint64_t _reveal = 0;
};

// The level reached and one tile per shown material reward; the continue button closes it.
class PlayerLevelUpPopupBehaviour final
    : public Engine::Cloneable<PlayerLevelUpPopupBehaviour, UI::Popup::CVPopup<PlayerLevelUpPopupParameters>> {
    using Base = UI::Popup::CVPopup<PlayerLevelUpPopupParameters>;

public:
    PlayerLevelUpPopupBehaviour() = default;
    PlayerLevelUpPopupBehaviour(const PlayerLevelUpPopupBehaviour& other)
        : Cloneable(other), _levelText(other._levelText), _rewardTemplate(other._rewardTemplate),
          _rewardContent(other._rewardContent), _continueButton(other._continueButton) {}

    Engine::Ref<Engine::TextComponent> _levelText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    Engine::Ref<Engine::Transform> _rewardContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _continueButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PlayerLevelUpPopupParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_levelText);
        map(_rewardTemplate);
        map(_rewardContent);
        map(_continueButton);
    }
    std::string TypeName() const override { return "PlayerLevelUpPopupBehaviour"; }

protected:
    void Init() override;
};

// The pages of an info row: its header and one panel per body key (icon, picture and text with
// its highlights coloured); the slots beyond the row's pages are hidden.
class InfoPopupBehaviour final
    : public Engine::Cloneable<InfoPopupBehaviour, UI::Popup::CVPopup<Game::Presentation::Popups::InfoPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::InfoPopupParameters>;

public:
    InfoPopupBehaviour() = default;
    InfoPopupBehaviour(const InfoPopupBehaviour& other)
        : Cloneable(other), _infoPanelHeader(other._infoPanelHeader), _infoPanelLayouts(other._infoPanelLayouts),
          _infoPanels(other._infoPanels) {}

    Engine::Ref<Engine::TextComponent> _infoPanelHeader;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _infoPanelLayouts;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _infoPanels;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::InfoPopupParameters::PopupId);
    }
    // "<highlight>" and "</highlight>" turned into the info highlight's colour tags.
    static std::string Highlight(std::string text);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_infoPanelHeader);
        map(_infoPanelLayouts);
        map(_infoPanels);
    }
    std::string TypeName() const override { return "InfoPopupBehaviour"; }

protected:
    void Init() override;
};

// A gift's message and its rewards; the claim sends the gift's reference and its version at the
// moment of the click, flies the rewards to the HUD and closes.
class GiftPopupBehaviour final
    : public Engine::Cloneable<GiftPopupBehaviour, UI::Popup::CVPopup<Game::Presentation::Popups::GiftPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::GiftPopupParameters>;

public:
    GiftPopupBehaviour() = default;
    GiftPopupBehaviour(const GiftPopupBehaviour& other)
        : Cloneable(other), _modularComponent(other._modularComponent), _collectRewards(other._collectRewards),
          _bodyVerticalLayout(other._bodyVerticalLayout) {}

    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;
    Engine::Ref<SharedWidgets::CollectRewardsBehaviour> _collectRewards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _bodyVerticalLayout;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::GiftPopupParameters::PopupId);
    }
    void OnClaimClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
        map(_collectRewards);
        map(_bodyVerticalLayout);
    }
    std::string TypeName() const override { return "GiftPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
