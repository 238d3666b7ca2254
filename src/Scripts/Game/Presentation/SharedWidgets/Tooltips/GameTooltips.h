#pragma once
// The game's tooltips over the UI kit's tooltip: each fills its content in Init and adds its own
// closing rules. Tooltips are pooled by the kit and reused, so Init replaces all a previous show
// left behind.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/NuvoIdHUDEvents.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

using Quarrowe::Common::UxLibrary::UXLibTooltip;

// The material's name and a button to its material popup.
class MaterialTooltipBehaviour final : public Engine::Cloneable<MaterialTooltipBehaviour, UXLibTooltip> {
public:
    MaterialTooltipBehaviour() = default;
    MaterialTooltipBehaviour(const MaterialTooltipBehaviour& other)
        : Cloneable(other), _materialNameText(other._materialNameText), _actionButton(other._actionButton) {}

    Engine::Ref<Engine::TextComponent> _materialNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;

    void Init(PresentationContext* context, const Game::Model::Identifiers::MaterialId& materialId);
    const Game::Model::Identifiers::MaterialId& MaterialId() const noexcept { return _materialId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_materialNameText);
        map(_actionButton);
    }
    std::string TypeName() const override { return "MaterialTooltipBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnActionClicked();

    PresentationContext* _presentationContext = nullptr;
    Game::Model::Identifiers::MaterialId _materialId;
};

// One text per label: label i takes text i while both exist; other labels keep theirs.
class TextsTooltipBehaviour final : public Engine::Cloneable<TextsTooltipBehaviour, UXLibTooltip> {
public:
    TextsTooltipBehaviour() = default;
    TextsTooltipBehaviour(const TextsTooltipBehaviour& other)
        : Cloneable(other), _texts(other._texts), _layout(other._layout) {}

    std::vector<Engine::Ref<Engine::TextComponent>> _texts;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layout;

    void Init(const std::vector<std::string>& paramTexts);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_texts);
        map(_layout);
    }
    std::string TypeName() const override { return "TextsTooltipBehaviour"; }
};

// A text and one button whose action replaces the previous one.
class TextButtonTooltipBehaviour final : public Engine::Cloneable<TextButtonTooltipBehaviour, UXLibTooltip> {
public:
    TextButtonTooltipBehaviour() = default;
    TextButtonTooltipBehaviour(const TextButtonTooltipBehaviour& other)
        : Cloneable(other), _text(other._text), _actionButton(other._actionButton), _layout(other._layout) {}

    Engine::Ref<Engine::TextComponent> _text;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layout;

    void Init(const std::string& mainText, const std::string& buttonNameText, std::function<void()> onClickAction);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_text);
        map(_actionButton);
        map(_layout);
    }
    std::string TypeName() const override { return "TextButtonTooltipBehaviour"; }
};

// A main text and one image-and-text row; a screen change hides it.
class InfoTooltipType01Behaviour final : public Engine::Cloneable<InfoTooltipType01Behaviour, UXLibTooltip> {
public:
    InfoTooltipType01Behaviour() = default;
    InfoTooltipType01Behaviour(const InfoTooltipType01Behaviour& other)
        : Cloneable(other), _text(other._text), _imageTextComponent(other._imageTextComponent) {}

    Engine::Ref<Engine::TextComponent> _text;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _imageTextComponent;

    void Init(PresentationContext* context, const std::string& mainText, const std::string& subText,
              const std::string& spriteId);
    // The kit's deactivation, then the screen-changed subscription ends.
    void DeactivateObject() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_text);
        map(_imageTextComponent);
    }
    std::string TypeName() const override { return "InfoTooltipType01Behaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    void Unsubscribe();

    PresentationContext* _context = nullptr;
    bool _subscribed = false;
};

// The account button's gift tooltip: a main text and an image-and-text row, as the info tooltip.
// Its own button hides it, and so does any popup opening or the account button turning into its
// countdown; a tap elsewhere leaves it open (its per-frame update does nothing).
class NuvoIdTooltipBehaviour final : public Engine::Cloneable<NuvoIdTooltipBehaviour, UXLibTooltip> {
public:
    NuvoIdTooltipBehaviour() = default;
    NuvoIdTooltipBehaviour(const NuvoIdTooltipBehaviour& other)
        : Cloneable(other), _text(other._text), _imageTextComponent(other._imageTextComponent), _button(other._button) {}

    Engine::Ref<Engine::TextComponent> _text;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _imageTextComponent;
    Engine::Ref<Engine::Button> _button;

    void Init(PresentationContext* context, const std::string& mainText, const std::string& subText,
              const std::string& spriteId);
    // Ends both subscriptions and makes the tooltip invisible.
    void Hide();
    bool IsSubscribed() const noexcept { return _subscribed; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_text);
        map(_imageTextComponent);
        map(_button);
    }
    std::string TypeName() const override { return "NuvoIdTooltipBehaviour"; }

protected:
    void Update() override {}
    void OnDestroy() override;

private:
    void OnPopupOpening(const Quarrowe::Common::Popups::PopupEvents::OnPopupOpening& evt);
    void OnChangedToTimer(const Game::Presentation::UI::HUD::NuvoIdHUDChangedToTimer& evt);
    void Unsubscribe();

    PresentationContext* _presentationContext = nullptr;
    bool _subscribed = false;
};

// The second tap that spends gems: it copies the tapped gem button's price, keeps that button
// from being tapped again, buys on its own button, and closes on a tap elsewhere (without
// animation), after _displayTime (with animation) or after buying (with animation). The tap that
// lands on the gem button itself does not close it.
class GemsConfirmationTooltipBehaviour final : public Engine::Cloneable<GemsConfirmationTooltipBehaviour, UXLibTooltip> {
public:
    GemsConfirmationTooltipBehaviour() = default;
    GemsConfirmationTooltipBehaviour(const GemsConfirmationTooltipBehaviour& other)
        : Cloneable(other), _actionButton(other._actionButton), _displayTime(other._displayTime) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    float _displayTime = 3.0F;

    void Init(Quarrowe::Common::UxLibrary::UXLibButton* referenceButton, std::function<void()> onBuyAction,
              bool useReferenceButtonSubComponents, int indexReferenceButtonSubComponent);
    bool IsInit() const noexcept { return _isInit; }

    void ActivateObject() override {}
    void DeactivateObject() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_actionButton);
    }
    std::string TypeName() const override { return "GemsConfirmationTooltipBehaviour"; }

protected:
    void Update() override;

private:
    void OnReferenceButtonClicked() { _isClickOnReferenceButton = true; }
    void OnConfirm();
    void SetVisibilityToFalse(bool enableHideAnimation);

    bool _isInit = false;
    bool _isClickOnReferenceButton = false;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _referenceButton;
    std::function<void()> _onBuyAction;
    float _timer = 0.0F;
};

// Carries the title and description keys of a rect's tooltip; a click shows nothing.
class TooltipTarget final : public Engine::Cloneable<TooltipTarget, Engine::Behaviour> {
public:
    Engine::Ref<Engine::UIRect> _target;

    void Init(std::string titleLoca, std::string descriptionLoca) {
        _titleLocaKey = std::move(titleLoca);
        _descriptionLocaKey = std::move(descriptionLoca);
    }
    void Clear() {
        _titleLocaKey.clear();
        _descriptionLocaKey.clear();
    }
    const std::string& TitleLocaKey() const noexcept { return _titleLocaKey; }
    const std::string& DescriptionLocaKey() const noexcept { return _descriptionLocaKey; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_target); }
    std::string TypeName() const override { return "TooltipTarget"; }

private:
    std::string _titleLocaKey;
    std::string _descriptionLocaKey;
};

} // namespace Game::Presentation::SharedWidgets
