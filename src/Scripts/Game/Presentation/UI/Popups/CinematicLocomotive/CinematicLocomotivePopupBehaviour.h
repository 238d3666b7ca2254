#pragma once
// "cinematic_locomotive": the overlay of the depot's cinematic that presents a newly bought train:
// its name on a ribbon, a skip button while the cinematic runs and a collect button at its end.
// Unless the purchase is instantly completable, skipping and collecting wait for the game model to
// give the new train its id; the collect components show once both that and the cinematic's end
// have come, in either order.
#include <cstdint>
#include <string>
#include <utility>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

struct CinematicLocomotiveParameters {
    static constexpr std::string_view PopupId = "cinematic_locomotive";

    CinematicLocomotiveParameters() = default;
    CinematicLocomotiveParameters(std::string locomotiveDefinition, bool isPassenger, bool instantlyCompletable)
        : LocomotiveDefinition(std::move(locomotiveDefinition)), IsPassenger(isPassenger),
          InstantlyCompletable(instantlyCompletable) {}

    // The locomotive definition id, or the passenger train definition id.
    std::string LocomotiveDefinition;
    bool IsPassenger = false;
    bool InstantlyCompletable = false;
};

class CinematicLocomotivePopupBehaviour final
    : public Engine::Cloneable<CinematicLocomotivePopupBehaviour, UI::Popup::CVPopup<CinematicLocomotiveParameters>> {
    using Base = UI::Popup::CVPopup<CinematicLocomotiveParameters>;

public:
    static constexpr const char* InitializeEvent = "OnInitialize";
    static constexpr const char* ShowSkipComponentsEvent = "OnShowSkipComponents";
    static constexpr const char* HideSkipComponentsEvent = "OnHideSkipComponents";
    static constexpr const char* ShowCollectComponentsEvent = "OnShowCollectComponents";

    CinematicLocomotivePopupBehaviour() = default;
    CinematicLocomotivePopupBehaviour(const CinematicLocomotivePopupBehaviour& other)
        : Cloneable(other), _ribbonText(other._ribbonText), _skipButton(other._skipButton),
          _collectButton(other._collectButton), _animations(other._animations), _film(other._film) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _ribbonText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _skipButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _collectButton;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    // Where the film shows the train; its stand-in face names the train until the film ends.
    Engine::Ref<Engine::RawImage> _film;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CinematicLocomotiveParameters::PopupId); }

    void OnClickSkip(bool isEnabled);
    void OnClickCollect(bool isEnabled);
    void OnLocomotiveAssignId(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent& evt);
    void OnPassengerTrainAssignId(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent& evt);
    void OnEndCinematicCamera(const std::shared_ptr<Trainyard::DepotEvents::EndCinematicCameraEvent>& evt);

    bool IsCompletable() const noexcept { return _isCompletable; }
    bool IsCinematicComplete() const noexcept { return _cinematicComplete; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_ribbonText);
        map(_skipButton);
        map(_collectButton);
        _animations.RemapReferences(map);
        map(_film);
    }
    std::string TypeName() const override { return "CinematicLocomotivePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void OnTrainGotId();
    void UnregisterHandlers();

    bool _isCompletable = false;
    bool _cinematicComplete = false;
    bool _collectComplete = false;
};

} // namespace Game::Presentation::UI::Popups
