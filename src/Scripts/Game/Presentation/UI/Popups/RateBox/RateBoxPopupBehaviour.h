#pragma once
// The rate-the-game prompt: the player first says whether they like the game; a yes leads on to
// the store page, a no to the support. Its answers go to the backend as "RateBox:Accept",
// "RateBox:Reject" and "RateBox:Postpone". A character is rendered beside the question.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class RateBoxPopupBehaviour final
    : public Engine::Cloneable<RateBoxPopupBehaviour, UI::Popup::CVPopup<RateBoxPopupParameters>> {
    using Base = UI::Popup::CVPopup<RateBoxPopupParameters>;

public:
    // The setting naming the character shown, and its fallback.
    static constexpr const char* SettingsModule = "rate_box";
    static constexpr const char* CharacterSetting = "rate_box_NPC_default";
    static constexpr const char* DefaultCharacter = "advisor_1930";
    static constexpr const char* SupportOrigin = "RateBox";

    RateBoxPopupBehaviour() = default;
    RateBoxPopupBehaviour(const RateBoxPopupBehaviour& other)
        : Cloneable(other), _modularComponent(other._modularComponent), _rawImage(other._rawImage),
          _stateManager(other._stateManager), _defaultState(other._defaultState),
          _positiveState(other._positiveState), _negativeState(other._negativeState) {}

    // Its buttons in order: positive, negative, contact, rate, rate later, close.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _defaultState = "Default";
    std::string _positiveState = "Positive";
    std::string _negativeState = "Negative";

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(RateBoxPopupParameters::PopupId); }
    const std::string& CurrentState() const noexcept { return _state; }

    void OnPositive(bool isEnabled);
    void OnNegative(bool isEnabled);
    void OnContact(bool isEnabled);
    void OnRate(bool isEnabled);
    void OnRateLater(bool isEnabled);
    void OnClose(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
        map(_rawImage);
        map(_stateManager);
    }
    std::string TypeName() const override { return "RateBoxPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void ChangeState(const std::string& state);
    template <class TInput>
    void Send();
    void ReleaseCharacter();

    std::string _state;
    bool _rendering = false;
};

} // namespace Game::Presentation::UI::Popups
