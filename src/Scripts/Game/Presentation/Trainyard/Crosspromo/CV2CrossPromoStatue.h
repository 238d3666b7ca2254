#pragma once
// A trainyard decoration advertising another game: it stands only while the warehouse holds its
// decoration material (a gift from the backend), and a tap shows a short floating text.
#include <string>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Trainyard::Crosspromo {

class CV2CrossPromoStatue
    : public Engine::Cloneable<CV2CrossPromoStatue, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    static constexpr const char* TapTextKey = "GUI733";
    static constexpr float TapTextSeconds = 2.0F;

    CV2CrossPromoStatue() = default;
    CV2CrossPromoStatue(const CV2CrossPromoStatue&) = default;

    // Shows the statue exactly when the warehouse holds some of the decoration.
    void TryActivate();
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "CV2CrossPromoStatue"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGiftReceived(const Model::Gifts::CV2CrossPromoReceivedEvent&) { TryActivate(); }
};

} // namespace Game::Presentation::Trainyard::Crosspromo
