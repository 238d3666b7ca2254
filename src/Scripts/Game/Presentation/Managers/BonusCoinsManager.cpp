/*
 * Brings waiting purchases to the player along two routes that meet in HandleReward: a periodic
 * check started by Init and the model's update event. Both work from a transaction id and read the
 * transaction from the model, so the popup is decided on its current state. The claim button sends
 * the consume command; opening the popup changes nothing in the model. _checking mirrors whether
 * the periodic check is scheduled, and Dispose relies on it.
 */
#include "Scripts/Game/Presentation/Managers/BonusCoinsManager.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsCommands.h"
#include "Scripts/Game/Model/BonusCoins/TransactionPayload.h"
#include "Scripts/Game/Model/Market/IMarketModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopupParameters.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

using Game::Model::BonusCoins::BonusCoinsEvents;
using Game::Model::BonusCoins::TransactionData;

namespace {

// Text keys rather than finished text: ShowError passes each through Translate.
constexpr const char* ErrorHasOccured = "SYS016";
constexpr const char* SomethingWentWrong = "SYS010";
constexpr const char* Ok = "GUI149";

} // namespace

void BonusCoinsManager::Init() {
    _model = Context()->GetModel<Game::Model::BonusCoins::IBonusCoinsModel>();
    Schedule(Callback<&BonusCoinsManager::TryShowClaim>(), FirstCheckDelay, CheckPeriod);
    _checking = true;
    RegisterEvent<&BonusCoinsManager::OnTransactionUpdated>();
}

void BonusCoinsManager::Dispose() {
    // TryShowClaim may have ended its own schedule already, so the flag decides whether there is
    // one left to remove.
    if (_checking) Unschedule(Callback<&BonusCoinsManager::TryShowClaim>());
    _checking = false;
    UnregisterEvent<&BonusCoinsManager::OnTransactionUpdated>();
}

// Opens at most one popup per tick. With A and B waiting, one tick opens A, the ticks while it is
// visible stop at the IsVisible test, and once A is marked claimed a later tick opens B.
void BonusCoinsManager::TryShowClaim() {
    PresentationContext* context = Context();
    if (_model == nullptr || context == nullptr) return;
    Quarrowe::Common::Popups::IPopupManager& popups = context->NewPopups();
    if (popups.IsVisible(UI::Popups::ClaimPopupParameters::PopupId, 0)) return;
    // A transaction the popup cannot show (a payload the client cannot grant) is passed over, so
    // that it neither ends the check nor hides the ones after it.
    std::vector<TransactionData> waiting;
    _model->GetTransactions(waiting, [](const TransactionData& t) { return t.IsConsumable && !t.IsClaimed; });
    for (const TransactionData& transaction : waiting) {
        try {
            if (HandleReward(transaction.TransactionId)) return;
        } catch (const System::ArgumentException& error) {
            Log::Error(error.what(), LogTag);
        }
    }
    // Tests the list, not whether something was shown: a transaction that stays unclaimed keeps
    // the check running.
    if (waiting.empty()) {
        Unschedule(Callback<&BonusCoinsManager::TryShowClaim>());
        _checking = false;
    }
}

// Returns false for an unknown, non-consumable or claimed transaction and for an offer the market
// lacks; throws ArgumentException when the payload is not a MarketPayload.
bool BonusCoinsManager::HandleReward(const std::string& transactionId) {
    TransactionData transaction;
    if (_model == nullptr || !_model->TryGetTransaction(transactionId, transaction)) return false;
    if (!transaction.IsConsumable || transaction.IsClaimed) return false;
    // The cast gives null both for a missing payload and for one of another type.
    const auto* market = dynamic_cast<const Game::Model::BonusCoins::MarketPayload*>(transaction.Payload.get());
    if (market == nullptr) throw System::ArgumentException("Payload");
    PresentationContext* context = Context();
    const auto* markets = context->GetModel<Game::Model::Market::IMarketModel>();
    const Game::Model::Market::MarketOffer* offer =
        markets != nullptr ? markets->GetMarketDataByReferenceAndSlot(market->Reference, market->Slot) : nullptr;
    if (offer == nullptr) {
        Log::Error(System::String::Format("BonusCoinsModel - trying to consume market offer with unknown slot ({0})",
                                          market->Slot),
                   LogTag);
        return false;
    }
    // The id is captured by value and the context fetched again on claim, because the callback
    // runs after this call has returned.
    context->NewPopups().Open(UI::Popups::ClaimPopupParameters(offer->Rewards, [transactionId] {
        if (PresentationContext* current = Context())
            current->ProcessCommand(Game::Model::BonusCoins::ConsumeTransactionData{transactionId});
    }));
    return true;
}

void BonusCoinsManager::OnTransactionUpdated(const BonusCoinsEvents::OnTransactionUpdated& evt) {
    TransactionData transaction;
    if (_model == nullptr || !_model->TryGetTransaction(evt.TransactionId, transaction)) return;
    // Consumable transactions go to the claim popup whatever their status; for the others a status
    // of 0 shows nothing.
    if (transaction.IsConsumable) {
        HandleReward(evt.TransactionId);
        return;
    }
    if (evt.Status != 0) ShowError(evt.Status);
}

// The status goes into the header after the translated text: status 7 ends it with "(7)".
void BonusCoinsManager::ShowError(std::int32_t status) {
    PresentationContext* context = Context();
    const std::string header =
        System::String::Format("{0} ({1})", UI::Popup::PopupActions::Translate(context, ErrorHasOccured), status);
    context->NewPopups().Open(UI::Popups::MessageBoxPopupParameters(
        header, UI::Popup::PopupActions::Translate(context, SomethingWentWrong), nullptr,
        UI::Popups::MessageBoxButton(UI::Popup::PopupActions::Translate(context, Ok), "Secondary", nullptr),
        std::nullopt));
}

} // namespace Game::Presentation::Managers
