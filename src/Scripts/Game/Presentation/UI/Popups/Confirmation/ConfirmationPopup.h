#pragma once
// Asks the player to confirm one action ("confirmation"). Its strategy fills the texts and the
// confirm button; the popup wires the buttons, runs the strategy once per frame and, on Return
// released, confirms as the button does. Confirming forgets the cancel action, closes and runs the
// confirm action; any other close runs the cancel action once it has closed. A confirm once the
// popup is closing (a second click during its closing animation) is ignored, so the confirm
// action runs once per showing.
#include <functional>
#include <memory>
#include <string>

#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationReferences.h"

namespace Game::Presentation::UI::Popups {

class ConfirmationPopup : public Engine::Cloneable<ConfirmationPopup, UI::Popup::CVPopup<ConfirmationPopupParameters>> {
    using Base = UI::Popup::CVPopup<ConfirmationPopupParameters>;

public:
    ConfirmationPopup() = default;
    // A copy takes the template's references, no strategy or actions.
    ConfirmationPopup(const ConfirmationPopup& other) : Cloneable(other) {
        _references.DescriptionText = other._references.DescriptionText;
        _references.HeaderText = other._references.HeaderText;
        _references.ConfirmationButton = other._references.ConfirmationButton;
        _references.ConfirmationGemButton = other._references.ConfirmationGemButton;
    }
    ~ConfirmationPopup() override;

    // Set on the template (except the two actions).
    ConfirmationReferences _references;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(ConfirmationPopupParameters::PopupId); }

    ConfirmationStrategy* Strategy() const noexcept { return _strategy.get(); }
    void OnConfirm();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_references.DescriptionText);
        map(_references.HeaderText);
        map(_references.ConfirmationButton);
        map(_references.ConfirmationGemButton);
    }
    std::string TypeName() const override { return "ConfirmationPopup"; }

protected:
    void Init() override;
    void OnUpdate() override;
    void OnClosed() override;

private:
    void Clear();

    std::shared_ptr<ConfirmationStrategy> _strategy;
    std::function<void()> _confirmAction;
    std::function<void()> _cancelAction;
};

} // namespace Game::Presentation::UI::Popups
