#pragma once
// Real-money purchases end as claims: the payments manager reaches the store's product references
// for the shop's buttons and claims every verified payment silently on request; its scene
// component opens the "claim" popup for the next unclaimed payment while the player is on the
// station screen, 5 s after it starts and 3 s after each claim popup closed, looking on every
// 13th frame only.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "System/DateTime.h"

namespace CV2Application::Services {
class IProductReference;
}

namespace Game::Model::Payment {
class IPaymentModel;
}

namespace Game::Presentation::Managers {

class PaymentsManager;

class PaymentManagerBehaviour final : public Engine::Cloneable<PaymentManagerBehaviour, ManagerBehaviourBase<PaymentsManager>> {
public:
    static constexpr double StartWaitSeconds = 5.0;
    static constexpr double AfterClaimWaitSeconds = 3.0;
    static constexpr int CheckEveryFrames = 13;
    static constexpr const char* ClaimPopupId = "claim";

    bool IsWaiting() const noexcept { return !_waitOver; }
    std::string TypeName() const override { return "PaymentManagerBehaviour"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPopupClosed(const UI::Popup::OnPopupClosed& evt);
    void TryShow();
    void WaitFor(double seconds);

    System::DateTime _waitUntil;
    bool _waitOver = false;
    bool _listening = false;
    const Game::Model::Payment::IPaymentModel* _paymentModel = nullptr;
};

class PaymentsManager final : public ManagerBase<PaymentManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(PaymentsManager, "Game.Presentation.Managers.PaymentsManager");

    // True when the store service exists and gives product references.
    bool IsInitialized() const;
    // The store's product for a payment reference; null without a store.
    std::shared_ptr<CV2Application::Services::IProductReference>
    GetProductReference(const Game::Model::Identifiers::PaymentReferenceId& referenceId) const;
    // Claims every verified payment with "Payment:Claim", one after another, without a popup.
    void ClaimAllPaymentsSilently();
};

} // namespace Game::Presentation::Managers
