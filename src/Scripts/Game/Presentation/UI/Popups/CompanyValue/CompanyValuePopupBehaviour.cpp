/*
 * Reads the player's company, its level and the competitors from the models and definitions, and
 * passes them to the graph, the progress bar and the upgrade button. Init registers for two
 * company events and fills the widgets, OnOpened plays the graph, and OnClosed takes the
 * registrations back. The company events refresh only the rank part, so the bars keep the values
 * they were filled with in Init. A missing model or missing definitions end in an exception.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupBehaviour.h"

#include <array>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Company/CompanyLevelUpCommand.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/Company/ICompanyModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::UI::Popups {

using ::Utils::TextExtensions;

namespace {

using Game::Model::Company::CompanyEvents;
using Quarrowe::Common::MakeHandler;
using ::Utils::NumberExtensions;
namespace Actions = UI::Popup::PopupActions;

// The competitors' logos, lowest percentile first.
constexpr std::array<const char*, 12> CompetitorSprites{
    "workers_1",            "workers_2",           "workers_3",      "passengers_1",
    "passengers_2",         "passengers_3",        "material_canned_fish", "material_canned_beef",
    "material_board",       "material_beef",       "material_animal_fodder", "material_advanced_part"};

// A null context, model context or model ends in the same exception, so callers can use the
// returned reference without a test. The text in what completes the message.
template <class TModel>
const TModel& Require(PresentationContext* context, const char* what) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* model = models != nullptr ? models->GetReadOnly<TModel>() : nullptr;
    if (model == nullptr) throw System::NullReferenceException(std::string("The company value popup has no ") + what);
    return *model;
}

::Definitions::GameDefinitions& DefinitionsOf(PresentationContext* context) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) throw System::NullReferenceException("The company value popup has no definitions");
    return *definitions;
}

} // namespace

void CompanyValuePopupBehaviour::Init() {
    if (auto* back = _backButton.Get()) back->SceneObject()->SetActive(false);
    Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
        _closeButton, System::Delegate<void()>::FromCallable(this, [this] { CloseSelf(); }));
    if (auto* upgrade = _upgradeButton.Get()) {
        upgrade->SetOnClickAction([self = Engine::Ref<CompanyValuePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->UpgradeButtonClick(isEnabled);
        });
        upgrade->ChangeStateToUpgrade();
    }
    // A reopen registers again: the earlier registrations go first.
    UnregisterHandlers();
    // Registered before the first refresh, so the popup already listens when its values are read.
    RegisterEvent<CompanyEvents::CompanyPointsChangedEvent>(MakeHandler<&CompanyValuePopupBehaviour::OnCompanyPointsChanged>(this));
    RegisterEvent<CompanyEvents::CompanyChangedEvent>(MakeHandler<&CompanyValuePopupBehaviour::OnCompanyChanged>(this));
    RefreshCompetitorsGraph();
    RefreshCompanyRank();
    RefreshCompetitionsAndChallenges();
}

std::vector<CompanyValueEntry> CompanyValuePopupBehaviour::GetCompetitors() const {
    PresentationContext* context = Base::Context();
    ::Definitions::GameDefinitions& definitions = DefinitionsOf(context);
    const auto& company = Require<Game::Model::Company::ICompanyModel>(context, "company model");
    const auto& era = Require<Game::Model::Era::IEraModel>(context, "era model");
    const auto names = definitions.Get<::Definitions::CompanyValueCompetitorNamePoolDefinition>(
        company.GetData().NamePoolDefinitionId.Id());
    const auto values = ::Definitions::CompanyLevelExtension::GetCompanyCompetitionDefinition(definitions, era.GetCurrentEraYear());
    if (values == nullptr) throw System::NullReferenceException("No competitor values for the player's era year");
    // Both rows list their columns from the highest percentile down.
    const auto nameColumns = names->Names();
    // Names and values are paired by column, so both rows need twelve columns in the same order.
    const auto valueColumns = values->Values();
    std::vector<CompanyValueEntry> competitors;
    competitors.reserve(CompetitorSprites.size());
    for (std::size_t i = 0; i < CompetitorSprites.size(); ++i) {
        // Walks the columns backwards while the sprites run forwards: i = 0 takes column 11 with
        // the first sprite, i = 11 takes column 0 with the last. The result is therefore lowest
        // first, as GetCompaniesToShowOnGraph requires.
        const std::size_t column = CompetitorSprites.size() - 1 - i;
        competitors.emplace_back(nameColumns[column], valueColumns[column], CompetitorSprites[i], false);
    }
    return competitors;
}

// The name comes from the player model and the value from the company model. The final true makes
// the bar take its own-company state.
CompanyValueEntry CompanyValuePopupBehaviour::PlayerEntry() const {
    PresentationContext* context = Base::Context();
    const auto& player = Require<Game::Model::Player::IPlayerModel>(context, "player model");
    const auto& company = Require<Game::Model::Company::ICompanyModel>(context, "company model");
    return CompanyValueEntry(player.GetData().Name, company.GetData().TotalCompanyValue, "article_train_speed", true);
}

// With twelve competitors valued 10, 20 and so on up to 120, a player at 55 yields 40, 50, player,
// 60, 70. A player at 115 yields 90, 100, 110, player, 120, and one at 5 stands before 10, 20, 30,
// 40.
std::vector<CompanyValueEntry> CompanyValuePopupBehaviour::GetCompaniesToShowOnGraph(
    const std::vector<CompanyValueEntry>& c, const CompanyValueEntry& p) {
    const std::size_t n = c.size();
    // With fewer than four entries, n - 4 would wrap round, as the size is unsigned.
    if (n < 4) throw System::ArgumentException("The graph needs at least four competitors");
    const std::int32_t v = p.CompanyValue;
    // The four edge cases go first: each has fewer than two competitors on one side of the player,
    // so the other side fills the remaining bars.
    if (v >= c[n - 1].CompanyValue) return {c[n - 4], c[n - 3], c[n - 2], c[n - 1], p};
    if (v >= c[n - 2].CompanyValue) return {c[n - 4], c[n - 3], c[n - 2], p, c[n - 1]};
    if (v < c[0].CompanyValue) return {p, c[0], c[1], c[2], c[3]};
    if (v < c[1].CompanyValue) return {c[0], p, c[1], c[2], c[3]};
    std::size_t k = 1;
    // Here the value lies from c[1] up to, but not including, c[n - 2]. The last competitor not
    // above the player is thus at an index from 1 to n - 3, which keeps k - 1 and k + 2 inside the
    // list. Among equal values the last index wins.
    for (std::size_t i = 1; i <= n - 3; ++i) {
        if (v >= c[i].CompanyValue) k = i;
    }
    return {c[k - 1], c[k], p, c[k + 1], c[k + 2]};
}

void CompanyValuePopupBehaviour::RefreshCompetitorsGraph() {
    // The five entries arrive in ascending order, which the graph needs for its scaling.
    if (auto* graph = _graph.Get()) graph->Init(GetCompaniesToShowOnGraph(GetCompetitors(), PlayerEntry()), Base::Context());
}

void CompanyValuePopupBehaviour::RefreshCompanyRank() {
    PresentationContext* context = Base::Context();
    ::Definitions::GameDefinitions& definitions = DefinitionsOf(context);
    const auto& company = Require<Game::Model::Company::ICompanyModel>(context, "company model");
    const std::int32_t value = company.GetData().TotalCompanyValue;
    const auto level = definitions.Get<::Definitions::CompanyLevelDefinition>(company.GetData().Level);
    // The lookup starts from the current level's minimum, not from the company value, so a value
    // already past the next level does not change which level is found. Null is handled below as
    // the last level.
    const auto next = ::Definitions::CompanyLevelExtension::GetNextCompanyLevelDefinition(definitions, level->MinCompanyValue);
    if (auto* rankName = _companyRankNameText.Get()) rankName->SetText(Actions::Translate(context, level->NameLocaKey));
    TextExtensions::SetText(
        _companyRank.Get(),
        Actions::Translate(context, "GUI074") + ": " + std::to_string(level->Level) + " / " +
            std::to_string(::Definitions::CompanyLevelExtension::GetCompanyLevelCount(definitions)));
    if (next != nullptr) {
        if (auto* upgrade = _upgradeButton.Get()) upgrade->SceneObject()->SetActive(value >= next->MinCompanyValue);
    }
    auto* bar = _progressBar.Get();
    if (bar == nullptr) return;
    if (next != nullptr) {
        // The bar counts from the current level's minimum, while the text shows full values. With
        // minimums of 1000 and 3000 and a value of 1500, the bar stands at 500 of 2000 and the
        // text reads "1500 / 3000".
        bar->SetProgressImmediately(value - level->MinCompanyValue, next->MinCompanyValue - level->MinCompanyValue, false);
        TextExtensions::SetText(bar, std::to_string(value) + " / " + std::to_string(next->MinCompanyValue));
    } else {
        // Without a next level there is no range to measure, so the bar is shown full as 1 of 1
        // and the text gives the value alone.
        bar->SetProgressImmediately(1, 1, false);
        TextExtensions::SetText(bar, NumberExtensions::ToCV3Format(value));
    }
}

void CompanyValuePopupBehaviour::RefreshCompetitionsAndChallenges() {
    for (const auto& item : _competitionsChallengesItems)
        TextExtensions::SetText(item.Get(), NumberExtensions::ToCV3Format(0));
}

void CompanyValuePopupBehaviour::UpgradeButtonClick(bool isEnabled) {
    if (!isEnabled) return;
    // Hidden before the command is sent, which stops a second click. If the command raises a
    // company event while it runs, RefreshCompanyRank can show the button again when the value
    // also covers the following level; hiding it afterwards would undo that.
    if (auto* upgrade = _upgradeButton.Get()) upgrade->SceneObject()->SetActive(false);
    Actions::Process(Base::Context(), Game::Model::Company::CompanyLevelUpInput{});
}

// Neither handler reads its event: the refresh takes the current value and level from the model
// again.
void CompanyValuePopupBehaviour::OnCompanyPointsChanged(const CompanyEvents::CompanyPointsChangedEvent&) { RefreshCompanyRank(); }
void CompanyValuePopupBehaviour::OnCompanyChanged(const CompanyEvents::CompanyChangedEvent&) { RefreshCompanyRank(); }

void CompanyValuePopupBehaviour::OnOpened() {
    Base::OnOpened();
    // Relies on Init having filled the bars, since the scaling uses their stored values.
    if (auto* graph = _graph.Get()) graph->SetCompanyValueGraph();
}

// Takes back the graph's switch listeners, the event registrations and the close listener. Without
// the unregistering, a company event could still refresh the closed popup.
void CompanyValuePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* graph = _graph.Get()) graph->OnClose();
    UnregisterHandlers();
    if (auto* back = _backButton.Get()) back->RemoveAllListeners();
    Quarrowe::Common::Utils::SceneObjectUtils::RemoveOnClickListener(_closeButton);
}

// Must name the same events and methods as the registrations in Init; one added there needs its
// counterpart here. It also runs at the first opening, before anything is registered.
void CompanyValuePopupBehaviour::UnregisterHandlers() {
    UnregisterEvent<CompanyEvents::CompanyPointsChangedEvent>(MakeHandler<&CompanyValuePopupBehaviour::OnCompanyPointsChanged>(this));
    UnregisterEvent<CompanyEvents::CompanyChangedEvent>(MakeHandler<&CompanyValuePopupBehaviour::OnCompanyChanged>(this));
}

} // namespace Game::Presentation::UI::Popups
