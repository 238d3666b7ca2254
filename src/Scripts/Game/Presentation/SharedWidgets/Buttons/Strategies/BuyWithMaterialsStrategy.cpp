/*
 * Puts a material price on a buy button and answers its clicks. Init binds the button, gives it
 * the look of a one-material price and registers for warehouse changes, which lead back to
 * UpdateState. A click with enough stock goes straight to Confirm; a short one is refused or
 * passes through BuyMissing, whose popup leads on to Confirm. Confirm either answers at once or
 * opens a popup that answers later, so the callback may run long after OnButtonClick has returned.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyWithMaterialsStrategy.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/GemsConfirmationStrategy.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "Scripts/Utils/CVFormatUtils.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Game::Model::Warehouse::MaterialIds;
using Game::Model::Warehouse::WarehouseEvents;
using Quarrowe::Common::MakeHandler;
using Game::Presentation::UI::Popups::ConfirmationPopupParameters;
using Game::Presentation::UI::Popups::GemsConfirmationStrategy;

// Lets the constructor run without a context; the null model it then stores makes HasEnough throw
// later.
const Game::Model::Warehouse::IWarehouseModel* WarehouseOf(PresentationContext* context) {
    return context != nullptr ? context->Services().WarehouseModel : nullptr;
}

// Turns a missing context into an exception instead of a null dereference.
PresentationContext& Require(PresentationContext* context) {
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}
} // namespace

// Wraps the material in a list, so a list of one and a single material behave the same.
BuyWithMaterialsStrategy::BuyWithMaterialsStrategy(PresentationContext* context, const Material& price,
                                                   Predicate isAvailable, BuyWithMaterialsOptions options)
    : BuyWithMaterialsStrategy(context, std::vector<Material>{price}, std::move(isAvailable), options) {}

// Members are initialised in declaration order, with _price ahead of the flag, so the flag counts
// the list already moved into the member and not the emptied parameter.
BuyWithMaterialsStrategy::BuyWithMaterialsStrategy(PresentationContext* context, std::vector<Material> price,
                                                   Predicate isAvailable, BuyWithMaterialsOptions options)
    : BuyButtonStrategy(context), _warehouseModel(WarehouseOf(context)), _price(std::move(price)),
      _isAvailable(std::move(isAvailable)), _initializedWithSingleMaterial(_price.size() == 1), _options(options) {}

// Covers a strategy destroyed without Dispose; after a Dispose it does nothing, because
// _subscribed is already false.
BuyWithMaterialsStrategy::~BuyWithMaterialsStrategy() { Unsubscribe(); }

// The base runs first because UpdateState reaches the button through Button().
void BuyWithMaterialsStrategy::Init(BuyButtonBehaviour& button) {
    BuyButtonStrategy::Init(button);
    // A price of no or several materials leaves the button's style and content untouched.
    if (_initializedWithSingleMaterial) ApplySingleMaterialLook(button);
    UpdateState();
    // The flag keeps a repeated Init from registering the handler twice.
    if (!_subscribed) {
        Quarrowe::Common::EventAggregator* bus = Require(Context()).EventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        bus->Register<WarehouseEvents::MaterialChangedEvent>(
            MakeHandler<&BuyWithMaterialsStrategy::OnMaterialChanged>(this));
        // Set only after Register has returned, so Unsubscribe has nothing to undo if an exception
        // came before it.
        _subscribed = true;
    }
}

// Needs a non-empty price because it reads the first entry; Init ensures this through the
// single-material flag.
void BuyWithMaterialsStrategy::ApplySingleMaterialLook(BuyButtonBehaviour& button) const {
    const Material& material = _price.front();
    if (material.DefinitionId == MaterialIds::Gems) {
        button.SetStyle(HasOption(BuyWithMaterialsOptions::ForceEnabledVisuals) ? ForcedGemsStyle : GemsStyle);
    } else {
        button.SetStyle(OtherMaterialStyle);
    }
    // Stays empty when there are no definitions or none for this material; the formatted amount is
    // shown either way.
    std::string spriteId;
    if (::Definitions::GameDefinitions* definitions = Require(Context()).Services().Definitions) {
        if (auto definition = definitions->Find<::Definitions::MaterialDefinition>(material.DefinitionId.Id()))
            spriteId = definition->SpriteId;
    }
    button.SetContent(Quarrowe::Common::Utils::CVFormatUtils::FormatMaterial(material), spriteId);
}

bool BuyWithMaterialsStrategy::HasEnough() const {
    if (_warehouseModel == nullptr) throw System::NullReferenceException();
    return _warehouseModel->HasEnough(_price);
}

// BuyMissing takes the stock out of the decision. With a price of 5 and 3 in stock the button is
// disabled without the option; with it, the predicate alone decides.
void BuyWithMaterialsStrategy::UpdateState() {
    BuyButtonBehaviour* button = Button();
    if (button == nullptr) return;
    bool enabled = HasEnough() || HasOption(BuyWithMaterialsOptions::BuyMissing);
    // The predicate is asked whenever there is one, whatever the stock said.
    if (_isAvailable) enabled = _isAvailable() && enabled;
    button->SetEnabled(enabled);
}

// Changes of materials outside the price cannot alter the result, so they are skipped.
void BuyWithMaterialsStrategy::OnMaterialChanged(const WarehouseEvents::MaterialChangedEvent& evt) {
    const bool priced = std::any_of(_price.begin(), _price.end(),
                                    [&](const Material& entry) { return entry.DefinitionId == evt.MaterialId; });
    if (priced) UpdateState();
}

// Checks the stock again at the click rather than relying on the enabled state shown earlier.
void BuyWithMaterialsStrategy::OnButtonClick(const ClickCallback& onClick) {
    if (HasEnough()) {
        Confirm(onClick);
        return;
    }
    if (HasOption(BuyWithMaterialsOptions::BuyMissing)) {
        BuyMissing(onClick);
        return;
    }
    onClick(false);
}

void BuyWithMaterialsStrategy::BuyMissing(const ClickCallback& onClick) {
    // Gems and Money have to be in stock in full; only other materials may be made up for. A price
    // of 100 Money and 5 of another material with 80 Money in stock is refused here, before any
    // popup.
    for (const Material& entry : _price) {
        const bool currency = entry.DefinitionId == MaterialIds::Gems || entry.DefinitionId == MaterialIds::Money;
        if (currency && !_warehouseModel->HasEnough(entry)) {
            onClick(false);
            return;
        }
    }
    const std::optional<Game::Model::Production::MissingMaterials> missing =
        _warehouseModel->GetMissingPurchasableMaterials(_price);
    // No result and an invalid result are both refused, so the gem price below is read only from a
    // valid one.
    if (!missing || !missing->IsValid()) {
        onClick(false);
        return;
    }
    // The gem price of the missing materials is always confirmed: the player did not choose to pay
    // gems. Confirming goes on with the usual confirmation step, cancelling refuses the click.
    PresentationContext& context = Require(Context());
    auto strategy = std::make_shared<GemsConfirmationStrategy>(context.Localization().Translate(ConfirmationKey),
                                                                     missing->GemPrice);
    // The popup's callback holds a bare this and may run after the strategy is gone. It therefore
    // tests this weak pointer before touching any member; the cancel callback captures only
    // onClick and needs no test.
    std::weak_ptr<bool> alive = _alive;
    context.NewPopups().Open(ConfirmationPopupParameters{strategy,
                                                         [this, alive, onClick] {
                                                             if (alive.expired()) {
                                                                 onClick(false);
                                                                 return;
                                                             }
                                                             // May open a second popup when the price itself
                                                             // contains Gems. For 10 Gems plus materials whose
                                                             // missing part costs 4, the first popup asks for 4
                                                             // and this step then asks for 10, unless gem
                                                             // confirmation is off or ignored.
                                                             Confirm(onClick);
                                                         },
                                                         [onClick] { onClick(false); }});
}

// Asks the player only when the setting is on, the option does not suppress it and the price has a
// Gems entry; otherwise it accepts at once. Missing settings count as confirmation off.
void BuyWithMaterialsStrategy::Confirm(const ClickCallback& onClick) {
    auto gems = std::find_if(_price.begin(), _price.end(),
                             [](const Material& entry) { return entry.DefinitionId == MaterialIds::Gems; });
    PresentationContext& context = Require(Context());
    const SettingsManager* settings = context.Settings();
    const bool confirmationOn = settings != nullptr && settings->PaymentGemConfirmationEnabled();
    if (!confirmationOn || HasOption(BuyWithMaterialsOptions::IgnoreGemConfirmation) || gems == _price.end()) {
        onClick(true);
        return;
    }
    auto strategy = std::make_shared<GemsConfirmationStrategy>(context.Localization().Translate(ConfirmationKey),
                                                                     gems->Amount);
    // Both callbacks hold a copy of onClick and not this, so they can answer even after the
    // strategy is destroyed.
    context.NewPopups().Open(
        ConfirmationPopupParameters{strategy, [onClick] { onClick(true); }, [onClick] { onClick(false); }});
}

void BuyWithMaterialsStrategy::Dispose() {
    Unsubscribe();
    BuyButtonStrategy::Dispose();
}

void BuyWithMaterialsStrategy::Unsubscribe() {
    if (!_subscribed) return;
    // Cleared before the context is looked up, so a later call stops at the first line even if the
    // application was already gone.
    _subscribed = false;
    // Context() would still return the stored pointer after the application is disposed, so the
    // live one is asked for.
    PresentationContext* context = LiveContext();
    if (context == nullptr) return;
    if (Quarrowe::Common::EventAggregator* bus = context->EventAggregator()) {
        // Built from the same method and object as in Init, which is how the registration is
        // identified.
        bus->Unregister<WarehouseEvents::MaterialChangedEvent>(
            MakeHandler<&BuyWithMaterialsStrategy::OnMaterialChanged>(this));
    }
}

} // namespace Game::Presentation::SharedWidgets
