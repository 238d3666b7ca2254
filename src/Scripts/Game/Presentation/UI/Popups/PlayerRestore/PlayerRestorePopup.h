#pragma once
// "player_restore": the progress on this device ("replace") beside the account's ("restore"). The
// player picks one and confirms it in "restore_confirmation". A caller's callback gets the
// decision exactly once, or "cancel" when the popup closes without one; without a callback the
// decision goes to the backend and the game restarts on the chosen account.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestoreDataBehaviour.h"
#include "System/Task.h"

namespace Game::Presentation::UI::Popups {

class PlayerRestorePopup final
    : public Engine::Cloneable<PlayerRestorePopup, UI::Popup::CVPopup<Game::Presentation::Popups::PlayerRestorePopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::PlayerRestorePopupParameters>;

public:
    static constexpr const char* CancelAction = "cancel";

    PlayerRestorePopup() = default;
    PlayerRestorePopup(const PlayerRestorePopup& other)
        : Cloneable(other), _warningComponent(other._warningComponent), _actionButton(other._actionButton),
          CurrentPlayer(other.CurrentPlayer), RestoredPlayer(other.RestoredPlayer) {}

    // No behaviour of its own.
    Engine::Ref<Engine::Transform> _warningComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<PlayerRestoreDataBehaviour> CurrentPlayer;
    Engine::Ref<PlayerRestoreDataBehaviour> RestoredPlayer;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::PlayerRestorePopupParameters::PopupId);
    }

    void Select(const std::string& action);
    void OpenConfirmation(bool isEnabled);
    // The confirmed decision; the task ends when the backend has answered (or at once with a callback).
    System::Task<> OnConfirmed();
    const std::string& SelectedAction() const noexcept { return _selectedAction; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_warningComponent);
        map(_actionButton);
        map(CurrentPlayer);
        map(RestoredPlayer);
    }
    std::string TypeName() const override { return "PlayerRestorePopup"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    std::function<void(const std::string&)> _resolveConflictCallback;
    std::string _selectedAction;
};

class RestoreConfirmationPopup final
    : public Engine::Cloneable<RestoreConfirmationPopup,
                               UI::Popup::CVPopup<Game::Presentation::Popups::RestoreConfirmationPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::RestoreConfirmationPopupParameters>;

public:
    RestoreConfirmationPopup() = default;
    RestoreConfirmationPopup(const RestoreConfirmationPopup& other)
        : Cloneable(other), _player(other._player), _confirmButton(other._confirmButton) {}

    Engine::Ref<PlayerRestoreDataBehaviour> _player;
    Engine::Ref<Engine::Button> _confirmButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::RestoreConfirmationPopupParameters::PopupId);
    }
    void OnConfirmClicked();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_player);
        map(_confirmButton);
    }
    std::string TypeName() const override { return "RestoreConfirmationPopup"; }

protected:
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
