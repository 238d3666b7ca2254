#pragma once
// "era_screen_transition": the completed and the new era over the change-of-era animation while
// the new era's map loads behind it. Whichever of the two ends last (the graph's change animation,
// the map's loaded event for the new era) starts the confirmation; the animation ending first
// starts the loading loop meanwhile. The action button, once, closes every popup and opens the new
// era's map.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class EraScreenTransitionPopup final
    : public Engine::Cloneable<EraScreenTransitionPopup, UI::Popup::CVPopup<EraScreenTransitionPopupParameters>> {
    using Base = UI::Popup::CVPopup<EraScreenTransitionPopupParameters>;

public:
    static constexpr const char* ChangeEraAnimationComplete = "OnChangeEraAnimationComplete";
    static constexpr const char* PlayLoadingLoopSequence = "OnPlayLoadingLoopSequence";
    static constexpr const char* PlayConfirmation = "OnPlayConfirmation";

    EraScreenTransitionPopup() = default;
    // A copy takes the template's fields, none of the state of a showing.
    EraScreenTransitionPopup(const EraScreenTransitionPopup& other)
        : Cloneable(other), _yearText(other._yearText), _newYearText(other._newYearText),
          _eraNameText(other._eraNameText), _newEraNameText(other._newEraNameText),
          _actionButton(other._actionButton) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _yearText;
    Engine::Ref<Engine::TextComponent> _newYearText;
    Engine::Ref<Engine::TextComponent> _eraNameText;
    Engine::Ref<Engine::TextComponent> _newEraNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EraScreenTransitionPopupParameters::PopupId); }

    bool AnimationChanged() const noexcept { return _animationChanged; }
    bool MapLoaded() const noexcept { return _mapLoaded; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_yearText);
        map(_newYearText);
        map(_eraNameText);
        map(_newEraNameText);
        map(_actionButton);
    }
    std::string TypeName() const override { return "EraScreenTransitionPopup"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void OnOpen() override;

private:
    void OnAnimationChanged(const Engine::UIGraph::GraphDataPtr& data);
    void OnEraMapLoaded(Game::Model::Era::EraModelEvents::EraMapLoadedEvent evt);
    void OnActionClicked(bool isEnabled);
    void PlayLoadingLoop();
    void PlayConfirmationAnimation();
    void Send(const char* eventName);

    bool _animationChanged = false;
    bool _mapLoaded = false;
};

} // namespace Game::Presentation::UI::Popups
