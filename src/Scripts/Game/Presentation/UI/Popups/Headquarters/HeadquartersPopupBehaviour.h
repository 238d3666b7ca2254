#pragma once
// "headquarters": the popup over the headquarters screen. Its toggle (or a horizontal swipe)
// switches between the main view (the era progress) and the company view (the company value);
// each view asks the scene for its camera preset. Close and device back return to the station.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersCompanyValueBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersDraggableBgBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersEraProgressBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersEvents.h"

namespace Game::Presentation::UI::Popups {

class HeadquartersPopupBehaviour final
    : public Engine::Cloneable<HeadquartersPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::HeadquartersPopupParameters>>,
      public Managers::Gestures::ISwipeGestureConsumer {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::HeadquartersPopupParameters>;

public:
    HeadquartersPopupBehaviour() = default;
    HeadquartersPopupBehaviour(const HeadquartersPopupBehaviour& other);

    Engine::Ref<HeadquartersEraProgressBehaviour> _eraProgress;
    Engine::Ref<HeadquartersCompanyValueBehaviour> _companyValue;
    // Its swipe callbacks are left unset: the gesture producer's swipes switch the views.
    Engine::Ref<HeadquartersDraggableBgBehaviour> _draggableBg;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Button> _closeButton;
    // Off: the main view; on: the company view.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _toggle;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::HeadquartersPopupParameters::PopupId);
    }

    void OnBackButtonPressed() override;
    bool OnSwipe(Managers::Gestures::InputGesturePhase phase,
                 ::Utils::InputGestures::Gestures::SwipeGesture& gesture) override;
    void OnClickToggle(bool isOn);
    bool IsCompanyView() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "HeadquartersPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void SetToggle(bool value);
    void RefreshProgressVisibility();
    void SetCameraView(HeadquartersCameraViewType view);
    void SwipeLeft();
    void SwipeRight();
    void OnCloseClicked();
};

} // namespace Game::Presentation::UI::Popups
