#pragma once
// Renames the player's company ("company_name"). The typed name is checked on every change (at
// most MAX_NAME_CHARACTERS UTF-16 units, not the current name, not empty, no blocked word); save
// sends "Player:ChangeName" and the backend's verdict arrives as the player's name-changed event:
// taken (a suggestion follows), not allowed, or saved (the popup closes). The modular component's
// buttons are 0 discard and 1 save.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupParameters.h"

namespace Game::Presentation::UI::Popups {

class CompanyNamePopupBehaviour final
    : public Engine::Cloneable<CompanyNamePopupBehaviour, UI::Popup::CVPopup<CompanyNamePopupParameters>> {
    using Base = UI::Popup::CVPopup<CompanyNamePopupParameters>;

public:
    static constexpr int MAX_NAME_CHARACTERS = 24;
    static constexpr std::size_t DiscardButton = 0;
    static constexpr std::size_t SaveButton = 1;

    CompanyNamePopupBehaviour() = default;
    CompanyNamePopupBehaviour(const CompanyNamePopupBehaviour& other)
        : Cloneable(other), _modularComponent(other._modularComponent), _inputField(other._inputField),
          _warningLabelHolder(other._warningLabelHolder), _warningLabelText(other._warningLabelText),
          _notifyRT(other._notifyRT) {}

    // Set on the template.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::UIRect> _warningLabelHolder;
    Engine::Ref<Engine::TextComponent> _warningLabelText;
    Engine::Ref<Engine::UIRect> _notifyRT;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CompanyNamePopupParameters::PopupId); }

    void ValidateCompanyName(const std::string& name);
    void SaveCompanyName(bool interactable);
    void Discard(bool interactable);
    void OnPlayerNameChanged(const Game::Model::Player::PlayerEvents::PlayerNameChangedEvent& eventData);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
        map(_inputField);
        map(_warningLabelHolder);
        map(_warningLabelText);
        map(_notifyRT);
    }
    std::string TypeName() const override { return "CompanyNamePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void SetSaveInteractable(bool interactable);
    void SetWarning(const std::string& text);
    std::string Translate(const std::string& key) const;
    const PresentationServices* GameServices() const;
    std::string CurrentName() const;
};

} // namespace Game::Presentation::UI::Popups
