/*
 * Declares a popup that takes its id from its parameters type and holds no state of its own beyond
 * the reference to its button panel. Init and OnClosed bracket one showing, and RestartApplication
 * is what the button reaches in between.
 */
#pragma once
// The last stage of a lost backend connection ("connection_lost", above the ordinary popups): its
// only button restarts the application.
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class ConnectionLostPopupBehaviour
    : public Engine::Cloneable<ConnectionLostPopupBehaviour,
                               UI::Popup::CVPopup<Game::Presentation::Popups::ConnectionLostPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::ConnectionLostPopupParameters>;

public:
    ConnectionLostPopupBehaviour() = default;
    ConnectionLostPopupBehaviour(const ConnectionLostPopupBehaviour&) = default;

    // Set on the template; button 0 restarts.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    // The demographic survey returns 100 here, so this popup ranks above it.
    std::uint32_t Priority() const override { return 300; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::ConnectionLostPopupParameters::PopupId);
    }

    // Does nothing for a click with interactable false, without a context, or when the services
    // hold no restart action.
    void RestartApplication(bool interactable);

    // A Ref member added to this class needs its own map call here, after the base has handled its
    // references.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
    }
    std::string TypeName() const override { return "ConnectionLostPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
