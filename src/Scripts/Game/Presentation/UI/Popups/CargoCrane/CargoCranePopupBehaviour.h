/*
 * Holds the template's widget references and the crane model they are filled from. Init looks the
 * model up, subscribes to the upgraded event and schedules RefreshTimer; Refresh writes the texts
 * and ends in RefreshTimer, which picks the button's state. OnClosed takes off the subscription,
 * the schedule and the click action, so what Init adds must also be removed there.
 */
#pragma once
// "cargo_crane": the built crane's level, the time it takes to unload one wagon and its number of
// unload rails, with the shared upgrade button, which counts a running upgrade down, offers the
// claim of a finished one, the next upgrade, or shows the last level.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Model::CargoCrane {
class ICargoCraneModel;
}

namespace Game::Presentation::UI::Popups {

class CargoCranePopupBehaviour final
    : public Engine::Cloneable<CargoCranePopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::CargoCranePopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::CargoCranePopupParameters>;

public:
    CargoCranePopupBehaviour() = default;
    // Leaves out _cargoCraneModel, which stays null until the copy's own Init. A widget reference
    // added to the class has to be added here and in RemapReferences, or clones start without it.
    CargoCranePopupBehaviour(const CargoCranePopupBehaviour& other)
        : Cloneable(other), _headerText(other._headerText), _headerLayout(other._headerLayout),
          _infoButton(other._infoButton), _currentLevel(other._currentLevel), _unloadSpeedText(other._unloadSpeedText),
          _unloadRailsCountText(other._unloadRailsCountText), _upgradeButton(other._upgradeButton) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _headerLayout;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _currentLevel;
    Engine::Ref<Engine::TextComponent> _unloadSpeedText;
    Engine::Ref<Engine::TextComponent> _unloadRailsCountText;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::CargoCranePopupParameters::PopupId);
    }

    void Refresh();
    // Runs at the end of each completed Refresh and then each second while the popup is open, so
    // it should stay cheap.
    void RefreshTimer();
    void OnUpgradeClicked(bool isEnabled);
    // Reads nothing from the event: the new values come from the model.
    void OnCargoCraneUpgraded(const Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_headerText);
        map(_headerLayout);
        map(_infoButton);
        map(_currentLevel);
        map(_unloadSpeedText);
        map(_unloadRailsCountText);
        map(_upgradeButton);
    }
    std::string TypeName() const override { return "CargoCranePopupBehaviour"; }

protected:
    // Throws NullReferenceException when no crane model can be found, before it registers or
    // schedules anything.
    void Init() override;
    void OnClosed() override;

private:
    // Not owned. Refresh and RefreshTimer do nothing while it is null.
    const Game::Model::CargoCrane::ICargoCraneModel* _cargoCraneModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
