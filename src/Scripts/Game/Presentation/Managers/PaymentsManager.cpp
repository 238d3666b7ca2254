/*
 * Turns verified payments into claim commands by two routes. ClaimAllPaymentsSilently loops over
 * the model's next verified payment and sends a claim for each at once. The scene component does
 * it through a popup: Start sets a waiting time, Update lets it pass and then calls TryShow on
 * selected frames, and closing the claim popup sets a new wait. Both routes read the payment model
 * but change it only through the command processor.
 */
#include "Scripts/Game/Presentation/Managers/PaymentsManager.h"

#include <utility>

#include "Engine/Time.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Payment/IPaymentModel.h"
#include "Scripts/Game/Model/Payment/PaymentCommands.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"

namespace Game::Presentation::Managers {

namespace {
// Null while no game model is set; both callers check for that.
const Game::Model::Payment::IPaymentModel* PaymentModel(const PresentationServices& services) {
    return services.GameModel != nullptr ? services.GameModel->GetReadOnly<Game::Model::Payment::IPaymentModel>() : nullptr;
}
} // namespace

bool PaymentsManager::IsInitialized() const {
    PresentationContext* context = Context();
    return context != nullptr && static_cast<bool>(context->Services().GetProductReference);
}

std::shared_ptr<CV2Application::Services::IProductReference>
PaymentsManager::GetProductReference(const Game::Model::Identifiers::PaymentReferenceId& referenceId) const {
    PresentationContext* context = Context();
    if (context == nullptr || !context->Services().GetProductReference) return nullptr;
    return context->Services().GetProductReference(referenceId);
}

void PaymentsManager::ClaimAllPaymentsSilently() {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().CommandProcessor == nullptr) return;
    const auto* payments = PaymentModel(context->Services());
    if (payments == nullptr) return;
    // A claim that changes nothing would find the same payment again: stop at a repeat.
    std::string last;
    // With payments A and B waiting, A is claimed, then B, and the null that follows ends the
    // loop.
    while (const auto* payment = payments->GetNextVerifiedPayment()) {
        if (payment->TransactionId == last) break;
        // Copied before the claim runs, since the claim may change the model that the payment
        // pointer leads into.
        last = payment->TransactionId;
        context->Services().CommandProcessor->Process(Game::Model::Payment::PaymentClaimInput{last});
    }
}

void PaymentManagerBehaviour::Start() {
    Cloneable::Start();
    WaitFor(StartWaitSeconds);
    // The flag keeps a repeated Start from registering the handler twice.
    if (!_listening) {
        RegisterEvent<&PaymentManagerBehaviour::OnPopupClosed>();
        _listening = true;
    }
}

// Restarts the wait from the current server time. Without a server clock the deadline is only a
// default value, and Update does not compare it until a clock exists.
void PaymentManagerBehaviour::WaitFor(double seconds) {
    PresentationContext* context = Context();
    _waitOver = false;
    _waitUntil = context != nullptr && context->Services().ServerTime
                     ? context->Services().ServerNow() + System::TimeSpan::FromSeconds(seconds)
                     : System::DateTime();
}

void PaymentManagerBehaviour::Update() {
    PresentationContext* context = Context();
    if (context == nullptr || !context->Services().ServerTime) return;
    // Once passed, the deadline is not compared again until WaitFor clears the flag.
    if (!_waitOver) {
        if (context->Services().ServerNow() < _waitUntil) return;
        _waitOver = true;
    }
    // If the wait ends on frame 27, the first look comes on frame 39, the next multiple of 13.
    if (Engine::Time::FrameCount() % CheckEveryFrames != 0) return;
    TryShow();
}

// Relies on Update having checked the context, which is used here without a null test.
void PaymentManagerBehaviour::TryShow() {
    PresentationContext* context = Context();
    PresentationServices& services = context->Services();
    // Kept after the first successful lookup; a null result is looked up again next time.
    if (_paymentModel == nullptr) _paymentModel = PaymentModel(services);
    const auto* payment = _paymentModel != nullptr ? _paymentModel->GetNextVerifiedPayment() : nullptr;
    if (payment == nullptr || services.NewPopups == nullptr) return;
    // The payment stays next in line until it is claimed, so without this test the same claim
    // would open again on a later look.
    if (services.NewPopups->IsVisible(ClaimPopupId, 0)) return;
    const auto screen = services.ScreenManager != nullptr ? services.ScreenManager->ActiveScreen() : std::nullopt;
    if (!screen || *screen != ScreenEnum::Station) return;
    // The popup's callback runs later, when the payment pointer may no longer be valid, so it
    // captures a copy of the id.
    const std::string transaction = payment->TransactionId;
    services.NewPopups->Open(UI::Popups::ClaimPopupParameters(
        Game::Model::ValueObjects::ItemCollectionVO(payment->Reward), [context, transaction] {
            if (context->Services().CommandProcessor != nullptr)
                context->Services().CommandProcessor->Process(Game::Model::Payment::PaymentClaimInput{transaction});
        }));
}

void PaymentManagerBehaviour::OnPopupClosed(const UI::Popup::OnPopupClosed& evt) {
    // Other popups leave the timer alone. A payment still unclaimed after closing is offered again
    // once this wait is over.
    if (evt.PopupId == ClaimPopupId) WaitFor(AfterClaimWaitSeconds);
}

void PaymentManagerBehaviour::OnDestroy() {
    if (_listening) {
        UnregisterEvent<&PaymentManagerBehaviour::OnPopupClosed>();
        _listening = false;
    }
}

} // namespace Game::Presentation::Managers
