#pragma once
// What the managers ask of three open popups, found through the popup manager's Get. The popups
// themselves derive from these when they are built.
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Popups/IPopup.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Popups {

class GiftPopupBehaviour : public Quarrowe::Common::Popups::IPopup {};

class MarketPopupBehaviour : public Quarrowe::Common::Popups::IPopup {
public:
    // The popup shows the event category.
    virtual bool IsSeparatedMarket() const = 0;
    virtual void ChangeCategory(const Game::Model::Identifiers::MarketCategoryId& category) = 0;
};

class TrainFollowPopupBehaviour : public Quarrowe::Common::Popups::IPopup {
public:
    virtual Engine::Ref<Engine::Transform> GetFollowedTrain() const = 0;
    virtual void HideTrainButton() = 0;
};

} // namespace Game::Presentation::Popups
