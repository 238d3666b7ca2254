/*
 * Fills the bank tooltip from the warehouse's money reduction state and the current era's
 * milestone definitions. The tooltip's Init sets the header state, hides the pooled rows, then
 * draws rows one by one through TakeRow, which reuses a pooled row or clones the prototype. The
 * counter _taken ties these together: the first _taken pool entries are the rows of the current
 * show. Init also registers for screen changes, and the _subscribed flag lets a new Init,
 * deactivation and destruction all end that registration without doing it twice.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/BankInfoTooltipBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

namespace {

// The stored pointer is compared with the current context before anyone follows it, so a context
// that has been replaced yields null instead of being dereferenced.
PresentationContext* Live(PresentationContext* stored) {
    return stored != nullptr && Managers::ManagerBase<>::Context() == stored ? stored : nullptr;
}

void ChangeState(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& manager, const std::string& state) {
    if (auto* live = manager.Get()) live->ChangeStateTo(state);
}

} // namespace

// Writes one row from a milestone and its reduction. The first row stands for income below the
// first milestone, so it ignores the reduction and shows the full share.
void BankIncomeRateBehaviour::Init(int milestone, float reduction, Quarrowe::Common::UxLibrary::UXLibAnimations* animations,
                                   int colorCode, bool isFirst) {
    if (auto* rate = _incomeRate.Get()) {
        if (auto* text = rate->Text.Get())
            text->SetText(std::string(isFirst ? "<" : ">=") + " " + ::Utils::NumberExtensions::ToCV3Format(milestone));
        // The share kept is one minus the reduction: 0.25 gives 0.75, shown as 75 percent. The
        // clamp holds odd definitions within bounds, so a reduction of 1.2 shows 0 percent rather
        // than a negative share.
        const double kept = std::clamp(isFirst ? 1.0 : 1.0 - static_cast<double>(reduction), 0.0, 1.0);
        if (!rate->SubComponents.empty()) {
            if (auto* text = rate->SubComponents.front().Text.Get()) text->SetText(System::String::Format("{0:P0}", kept));
        }
    }
    // The choice is kept as a pointer to the field, so the test below compares which state was
    // picked, not its text.
    const std::string* state = &_defaultBackgroundState;
    if (colorCode == 1) state = &_greenBackgroundState;
    if (colorCode == 2) state = &_orangeBackgroundState;
    if (colorCode == 3) state = &_redBackgroundState;
    ChangeState(_stateManager, *state);
    if (state == &_defaultBackgroundState || animations == nullptr) return;
    // The animations belong to the tooltip and are shared by its rows, so the row's own holder is
    // set as the target before the pulse is played. Init colours at most one row per show, so rows
    // don't compete for this attribute.
    animations->SetAttribute(MainHolderAttribute, Engine::Ref<Engine::Transform>(_mainHolder.Get()));
    animations->Play(PulseEvent, false);
}

// Hands out the next row, active, and advances _taken. It returns null without advancing when
// there is no prototype or the copy lacks the row component.
BankIncomeRateBehaviour* BankInfoTooltipBehaviour::TakeRow() {
    if (_taken < _pool.size()) {
        if (BankIncomeRateBehaviour* row = _pool[_taken].Get()) {
            ++_taken;
            row->SceneObject()->SetActive(true);
            return row;
        }
    }
    BankIncomeRateBehaviour* prototype = _bankIncomeRateItems.Get();
    if (prototype == nullptr) return nullptr;
    // Without a layout, the copy becomes a sibling of the prototype.
    Engine::Transform* parent = _layout ? _layout->Transform() : prototype->Transform()->Parent();
    Engine::SceneObject* copy = Engine::Instantiate(prototype->SceneObject(), Engine::Ref<Engine::Transform>(parent));
    copy->SetActive(true);
    auto* row = copy->GetComponent<BankIncomeRateBehaviour>();
    if (row == nullptr) return nullptr;
    // A slot whose row has been destroyed is refilled in place. This keeps pool order equal to
    // display order, which ActiveRows relies on.
    if (_taken < _pool.size()) {
        _pool[_taken] = Engine::Ref<BankIncomeRateBehaviour>(row);
    } else {
        _pool.emplace_back(row);
    }
    ++_taken;
    return row;
}

std::vector<BankIncomeRateBehaviour*> BankInfoTooltipBehaviour::ActiveRows() const {
    std::vector<BankIncomeRateBehaviour*> rows;
    for (std::size_t i = 0; i < _taken && i < _pool.size(); ++i) {
        if (auto* row = _pool[i].Get()) rows.push_back(row);
    }
    return rows;
}

// Can run again on a pooled tooltip. Without a game model the header turns green and no rows are
// shown.
void BankInfoTooltipBehaviour::Init(PresentationContext* context, const Game::Model::IGameModelContext* gameModelContext) {
    if (auto* rect = TooltipUIRect.Get()) rect->SetLocalScale(Engine::Vector3::one);
    const auto* warehouse =
        gameModelContext != nullptr ? gameModelContext->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>() : nullptr;
    bool isMax = false;
    // The call fills isMax, which matters just when a reduction is active.
    const bool active = warehouse != nullptr && warehouse->IsMoneyReductionActive(isMax);
    ChangeState(_stateManager, !active ? _greenIncomeRateState : isMax ? _redIncomeRateState : _orangeIncomeRateState);
    if (auto* header = _headerHolder.Get()) header->Align();

    std::vector<std::shared_ptr<const ::Definitions::MoneyReductionDefinition>> rows;
    const auto* eras = gameModelContext != nullptr ? gameModelContext->GetReadOnly<Game::Model::Rewards::IEraRewardTarget>() : nullptr;
    if (eras != nullptr && gameModelContext->Definitions() != nullptr)
        rows = ::Definitions::MaterialDefinitionExtension::GetMoneyReductionsForEra(*gameModelContext->Definitions(),
                                                                                    eras->GetCurrentEra());
    // Counts from one: 0 means no milestone is reached yet, and n points at rows[n - 1].
    const int reached = warehouse != nullptr ? warehouse->GetMoneyReductionIndex() : 0;

    // Every pooled row is hidden before the counter restarts, so rows left from an era with more
    // milestones stay hidden.
    for (const auto& row : _pool) {
        if (auto* live = row.Get()) live->SceneObject()->SetActive(false);
    }
    _taken = 0;
    // The first definition is used twice, once for "<" and once for ">=". Three definitions thus
    // give four rows.
    if (!rows.empty()) {
        if (BankIncomeRateBehaviour* leading = TakeRow())
            leading->Init(rows.front()->Milestone, rows.front()->Reduction, &Animations, reached == 0 ? 1 : 0, true);
    }
    const int last = static_cast<int>(rows.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        BankIncomeRateBehaviour* item = TakeRow();
        if (item == nullptr) break;
        // With three definitions, reached 2 colours the second ">=" row orange and reached 3
        // colours the last one red. A single definition goes straight from green to red.
        const int color = reached == i + 1 ? (i == last ? 3 : 2) : 0;
        item->Init(rows[static_cast<std::size_t>(i)]->Milestone, rows[static_cast<std::size_t>(i)]->Reduction,
                   &Animations, color, false);
    }
    if (auto* text = _bankStatusInfoText.Get()) text->SetText(UI::Popup::PopupActions::Translate(context, InfoTextKey));
    // Aligned after the rows and texts are in place, so that the layout works on the final
    // content.
    if (auto* layout = _layout.Get()) layout->Align();
    // Must come before _context changes, because the old registration is removed through the
    // stored context.
    Unsubscribe();
    _context = context;
    if (_context != nullptr && _context->EventAggregator() != nullptr) {
        _context->EventAggregator()->Register<Game::Behaviour::OnScreenChangedEvent>(
            Quarrowe::Common::MakeHandler<&BankInfoTooltipBehaviour::OnScreenChanged>(this));
        _subscribed = true;
    }
}

void BankInfoTooltipBehaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent&) { SetIsVisible(false); }

void BankInfoTooltipBehaviour::DeactivateObject() {
    UXLibTooltip::DeactivateObject();
    Unsubscribe();
}

void BankInfoTooltipBehaviour::Unsubscribe() {
    if (!_subscribed) return;
    // Cleared even if the context is no longer live; there is then no aggregator left to
    // unregister from.
    _subscribed = false;
    PresentationContext* context = Live(_context);
    if (context != nullptr && context->EventAggregator() != nullptr)
        context->EventAggregator()->Unregister<Game::Behaviour::OnScreenChangedEvent>(
            Quarrowe::Common::MakeHandler<&BankInfoTooltipBehaviour::OnScreenChanged>(this));
}

// The handler is bound to this object, so it has to leave the aggregator before the object goes.
void BankInfoTooltipBehaviour::OnDestroy() {
    Unsubscribe();
    UXLibTooltip::OnDestroy();
}

} // namespace Game::Presentation::SharedWidgets
