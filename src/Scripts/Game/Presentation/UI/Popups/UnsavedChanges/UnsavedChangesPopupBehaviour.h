#pragma once
// Asks the player to confirm leaving a screen with unsaved changes ("unsaved_changes"). The
// panel's first button closes the popup and then leaves; its close buttons only close it, so the
// player stays with the changes.
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class UnsavedChangesPopupBehaviour
    : public Engine::Cloneable<UnsavedChangesPopupBehaviour, UI::Popup::CVPopup<UnsavedChangesPopupParameters>> {
    using Base = UI::Popup::CVPopup<UnsavedChangesPopupParameters>;

public:
    UnsavedChangesPopupBehaviour() = default;
    UnsavedChangesPopupBehaviour(const UnsavedChangesPopupBehaviour&) = default;

    // Set on the template.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(UnsavedChangesPopupParameters::PopupId); }

    void OnConfirm(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
    }
    std::string TypeName() const override { return "UnsavedChangesPopupBehaviour"; }

protected:
    void Init() override;
};

} // namespace Game::Presentation::UI::Popups
