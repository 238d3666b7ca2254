#pragma once
// Tells the player this version must be updated ("update"). It cannot be dismissed: whatever
// closes it, it opens again at once with the same texts. The update button starts the store's
// in-app update check and, when that fails, opens the store page.
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Popups/UpdatePopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class UpdatePopupBehaviour : public Engine::Cloneable<UpdatePopupBehaviour, UI::Popup::CVPopup<UpdatePopupParameters>> {
    using Base = UI::Popup::CVPopup<UpdatePopupParameters>;

public:
    static constexpr const char* StorePagePrefix = "market://details?id=";

    UpdatePopupBehaviour() = default;
    UpdatePopupBehaviour(const UpdatePopupBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _updateButton;
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(UpdatePopupParameters::PopupId); }

    void OnUpdateClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_updateButton);
        map(_modularComponent);
    }
    std::string TypeName() const override { return "UpdatePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
