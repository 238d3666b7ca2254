#pragma once
// Shows the player what the maker's coins bought: a consumable transaction opens the "claim" popup,
// whose claim sends "BonusCoins:Consume"; a transaction the backend failed shows an error message.
// The consumable transactions already there are looked for every second from 5 s after Init,
// until none is left; later ones arrive through the model's update event.
#include <string>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/BonusCoins/IBonusCoinsModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class BonusCoinsManager final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(BonusCoinsManager, "Game.Presentation.Managers.BonusCoinsManager");
    static constexpr const char* LogTag = "BonusCoinsManager";
    static constexpr double FirstCheckDelay = 5.0;
    static constexpr double CheckPeriod = 1.0;

    void Init() override;
    void Dispose() override;

    void TryShowClaim();
    void OnTransactionUpdated(const Game::Model::BonusCoins::BonusCoinsEvents::OnTransactionUpdated& evt);

private:
    // True when the claim popup was asked for.
    bool HandleReward(const std::string& transactionId);
    void ShowError(std::int32_t status);

    const Game::Model::BonusCoins::IBonusCoinsModel* _model = nullptr;
    bool _checking = false;
};

} // namespace Game::Presentation::Managers
