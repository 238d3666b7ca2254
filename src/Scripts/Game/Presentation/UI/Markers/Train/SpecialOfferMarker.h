#pragma once
// The marker over a train that carries a special offer: the offer's time left, counted down once a
// second on the application scheduler, and the offer's badge. Once the time is out it calls its
// timer-finished action at every tick until its owner removes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"

namespace Game::Presentation::UI::Markers {

class SpecialOfferMarkerParameters : public MarkerBaseParameters {
public:
    SpecialOfferMarkerParameters(std::function<void()> onMarkerClicked, std::int32_t expiresIn,
                                 std::function<void()> onTimerFinished, Model::Identifiers::SpecialOfferId offerId,
                                 const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnMarkerClicked(std::move(onMarkerClicked)),
          ExpiresIn(expiresIn), OnTimerFinished(std::move(onTimerFinished)), OfferId(std::move(offerId)) {}

    std::function<void()> OnMarkerClicked;
    // Whole seconds.
    std::int32_t ExpiresIn = 0;
    std::function<void()> OnTimerFinished;
    Model::Identifiers::SpecialOfferId OfferId;
};

class SpecialOfferMarker final : public Engine::Cloneable<SpecialOfferMarker, MarkerBase<SpecialOfferMarkerParameters>> {
public:
    Engine::Ref<Engine::Image> _specialOfferImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;

    using MarkerBase<SpecialOfferMarkerParameters>::Init;
    void Init(const std::shared_ptr<SpecialOfferMarkerParameters>& data) override;
    void OnMarkerClicked() override;
    // One second of the countdown.
    void Tick();
    std::int32_t ExpiresInSeconds() const noexcept { return _expiresInSeconds; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_specialOfferImage);
        map(_timer);
        map(_notification);
    }
    std::string TypeName() const override { return "SpecialOfferMarker"; }

protected:
    void OnDestroy() override;

private:
    void WriteTimer();

    std::function<void()> _onClick;
    std::function<void()> _onTimerFinished;
    std::int32_t _expiresInSeconds = 0;
    bool _scheduled = false;
};

} // namespace Game::Presentation::UI::Markers
