#pragma once
// The flow every trainyard building's upgrade popup shares: its buttons (upgrade, upgrade for gems,
// speed-up, close all), the premium upgrade offer, the refresh once a second that hands back to the
// building when the upgrade's time is reached, the in-progress and default states, and the gem
// price check. The subclass answers for its building (model, next level, commands, where a
// finished upgrade leads) and fills its own rows; TLevel is the building's level definition.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeableBuildingPopupBehaviour.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popup {

template <class TData, class TLevel>
class BuildingUpgradePopupBehaviour : public UpgradeableBuildingPopupBehaviour<TData> {
    using Base = UpgradeableBuildingPopupBehaviour<TData>;
    using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

public:
    // Once a second while open: hands back to the building when the upgrade's time is reached,
    // else keeps the upgrade button and the state current.
    virtual void Refresh() {
        PresentationContext* context = Base::Context();
        if (!HasBuilding() || context == nullptr) return;
        if (!RefreshBuilding()) return;
        const System::DateTime finishAt = UpgradeFinishedAt();
        if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
            OnUpgradeTimeReached();
            return;
        }
        if (auto* button = this->_upgradeButton.Get()) button->SetInteractable(CanUpgrade());
        SetPopupState();
    }

    void SetPopupState() {
        auto* states = this->_stateManager.Get();
        const auto next = NextLevel();
        const std::int32_t duration = next != nullptr ? next->UpgradeDuration : 0;
        if (IsUpgrading()) {
            if (states != nullptr && !states->IsStateCurrent(this->_upgradeInProgressState))
                states->ChangeStateTo(this->_upgradeInProgressState);
            this->SetRemainingUpgradeTimer(UpgradeFinishedAt(), duration);
        } else {
            if (states != nullptr && !states->IsStateCurrent(this->_defaultState))
                states->ChangeStateTo(this->_defaultState);
            this->SetUpgradeTime(duration);
        }
    }

    // Hidden while an upgrade runs or at the last level; available once the era year it needs was visited.
    void SetupPremiumUpgradeButton() override {
        auto* tooltip = this->_premiumUpgradeTooltip.Get();
        if (tooltip == nullptr) return;
        const auto next = NextLevel();
        if (IsUpgrading() || next == nullptr) {
            tooltip->SceneObject()->SetActive(false);
            return;
        }
        tooltip->SceneObject()->SetActive(true);
        PresentationContext* context = Base::Context();
        const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
        const auto* era = models != nullptr ? models->template GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
        const auto& eraYear = next->GemRequiredEraYear();
        tooltip->SetAvailable(era != nullptr && era->VisitedEraYear(eraYear), eraYear,
                              SharedWidgets::PremiumUpgradeTooltipBehaviour::UpgradeType::Upgrade);
        tooltip->SetCostAmount(next->GemPrice().GetMaterialAmount(Game::Model::Warehouse::MaterialIds::Gems));
    }

    void SetupRequirements() {
        const auto next = NextLevel();
        if (next == nullptr) return;
        this->SetupUpgradeRequirements(next->UpgradePrice().Items(), next->RequiredEraYear());
    }

    void OnUpgradeClicked(bool isEnabled) override {
        if (!UpgradeAllowed(isEnabled)) return;
        SendUpgrade();
        AfterUpgradeSent();
    }

    void OnUpgradeWithGems() override {
        SendUpgradeForGems();
        SetupPremiumUpgradeButton();
        Refresh();
        UI::Popup::PopupActions::PlaySound(Base::Context(), Game::Model::ValueObjects::UISoundEffects::ui_build_upgrade);
    }

    // Only while an upgrade runs; the speed-up ends it, so every popup closes.
    void OnSpeedUpUpgradeClicked() override {
        PresentationContext* context = Base::Context();
        if (!IsUpgrading()) {
            UI::Popup::PopupActions::ShowFloatingText(context, "GUI165", 2.0F);
            return;
        }
        SendSpeedUp();
        UI::Popup::PopupActions::PlaySound(context, Game::Model::ValueObjects::UISoundEffects::ui_building_speedup);
        UI::Popup::PopupActions::CloseAll();
    }

    bool CanAffordGemUpgrade() const override {
        PresentationContext* context = Base::Context();
        const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
        const auto next = NextLevel();
        if (warehouse == nullptr || next == nullptr) return false;
        const auto& gems = Game::Model::Warehouse::MaterialIds::Gems;
        return warehouse->HasEnough(Game::Model::ValueObjects::Material(gems, next->GemPrice().GetMaterialAmount(gems)));
    }

protected:
    BuildingUpgradePopupBehaviour() = default;
    BuildingUpgradePopupBehaviour(const BuildingUpgradePopupBehaviour&) = default;

    // The building's side.
    virtual bool HasBuilding() const = 0;
    // The level the upgrade leads to; null at the last level.
    virtual std::shared_ptr<const TLevel> NextLevel() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual bool CanUpgrade() const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    virtual void SendUpgrade() = 0;
    virtual void SendUpgradeForGems() = 0;
    virtual void SendSpeedUp() = 0;
    // The refresh found the upgrade's finish time reached.
    virtual void OnUpgradeTimeReached() = 0;

    // Before the refresh looks at the upgrade; false ends the refresh there.
    virtual bool RefreshBuilding() { return true; }
    // A disabled button or a building that cannot upgrade shows "GUI165" and sends nothing.
    virtual bool UpgradeAllowed(bool isEnabled) {
        if (isEnabled && HasBuilding() && CanUpgrade()) return true;
        UI::Popup::PopupActions::ShowFloatingText(Base::Context(), "GUI165", 2.0F);
        return false;
    }
    virtual void AfterUpgradeSent() {
        SetupPremiumUpgradeButton();
        Refresh();
        UI::Popup::PopupActions::PlaySound(Base::Context(), Game::Model::ValueObjects::UISoundEffects::ui_build_upgrade);
    }

    // Every button to its action; a click that arrives after the popup went does nothing.
    void BindUpgradeButtons() {
        const Engine::Ref<BuildingUpgradePopupBehaviour> self(this);
        if (auto* button = this->_upgradeButton.Get()) button->SetOnClickAction([self](bool isEnabled) {
                if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
            });
        if (auto* speedUp = this->_speedUpButton.Get()) speedUp->Initialize([self] {
                if (auto* popup = self.Get()) popup->OnSpeedUpUpgradeClicked();
            });
        if (auto* tooltip = this->_premiumUpgradeTooltip.Get()) tooltip->SetButton([self] {
                if (auto* popup = self.Get()) popup->OnUpgradeWithGems();
            });
        if (auto* closeAll = this->_closeAllButton.Get())
            closeAll->SetOnClickAction([](bool) { UI::Popup::PopupActions::CloseAll(); });
    }

    // The client storage learns the next level was seen, so the building's badge goes.
    void MarkUpgradeSeen(const Game::Model::Identifiers::TrainYardBuildingId& building,
                         const std::shared_ptr<const TLevel>& next) {
        PresentationContext* context = Base::Context();
        const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
        if (next == nullptr || models == nullptr) return;
        if (auto* storage = models->template GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetTrainYardBuildingUpgradeSeen(building, next->Level);
    }

    // The first refresh at once, or at the next tick of the scheduler.
    enum class FirstRefresh { AtOnce, NextTick };
    void ScheduleRefresh(FirstRefresh first) {
        const auto update = Update::template Bind<&BuildingUpgradePopupBehaviour::RefreshNow>(this);
        if (first == FirstRefresh::AtOnce) {
            this->Schedule(update, 0.0, 1.0);
        } else {
            this->ScheduleEachSecond(update);
        }
    }
    void UnscheduleRefresh() { this->Unschedule(Update::template Bind<&BuildingUpgradePopupBehaviour::RefreshNow>(this)); }

    void OnClosed() override {
        Base::OnClosed();
        if (auto* tooltip = this->_premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
        if (auto* button = this->_upgradeButton.Get()) button->RemoveAllListeners();
        if (auto* speedUp = this->_speedUpButton.Get()) speedUp->CleanUp();
        if (auto* closeAll = this->_closeAllButton.Get()) closeAll->RemoveAllListeners();
        UnscheduleRefresh();
    }

private:
    void RefreshNow() { Refresh(); }
};

// The three commands of a trainyard building's upgrade.
template <class TUpgrade, class TUpgradeForGems, class TSpeedUp>
struct UpgradeInputs {
    using Upgrade = TUpgrade;
    using UpgradeForGems = TUpgradeForGems;
    using SpeedUp = TSpeedUp;
};

// The upgrade popup of a trainyard building with one model: TModel answers for the level rows and
// the upgrade's state, TInputs names its commands. The subclass names the building, fills its rows
// and says where a finished upgrade leads.
template <class TData, class TModel, class TInputs>
class TrainyardBuildingUpgradePopupBehaviour
    : public BuildingUpgradePopupBehaviour<
          TData, std::remove_cvref_t<decltype(*std::declval<const TModel&>().LevelDefinition())>> {
public:
    using Level = std::remove_cvref_t<decltype(*std::declval<const TModel&>().LevelDefinition())>;

private:
    using Base = BuildingUpgradePopupBehaviour<TData, Level>;

public:
    // Reads both level rows; an upgrade that can be finished hands back at once, else the rows,
    // the requirements and the premium offer are shown and the refresh starts.
    void SetupPopupData() {
        if (_model == nullptr) return;
        _levelDefinition = _model->LevelDefinition();
        _nextLevelDefinition = _model->NextLevelDefinition();
        if (_model->CanFinishUpgrade()) {
            FinishUpgrade();
            return;
        }
        // Without a next level (the opening button is not interactable then) the current row stands for it.
        ShowLevels(_levelDefinition.get(), _nextLevelDefinition != nullptr ? _nextLevelDefinition.get() : _levelDefinition.get());
        this->SetupRequirements();
        this->SetupPremiumUpgradeButton();
        if (auto* layout = this->_mainContentLayout.Get()) layout->Align();
        this->ScheduleRefresh(FirstRefreshAt());
    }

    // Every popup closes and the building's own screen takes over.
    void FinishUpgrade() {
        this->UnscheduleRefresh();
        UI::Popup::PopupActions::CloseAll();
        HandBack();
    }

protected:
    using FirstRefresh = typename Base::FirstRefresh;

    TrainyardBuildingUpgradePopupBehaviour() = default;
    TrainyardBuildingUpgradePopupBehaviour(const TrainyardBuildingUpgradePopupBehaviour&) = default;

    virtual const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const = 0;
    // current is null without a level row; next is the current row at the last level.
    virtual void ShowLevels(const Level* current, const Level* next) = 0;
    // Where a finished upgrade leads once every popup is closed.
    virtual void HandBack() = 0;
    virtual FirstRefresh FirstRefreshAt() const { return FirstRefresh::NextTick; }

    void Init() override {
        this->BindUpgradeButtons();
        _model = FindModel();
        if (_model == nullptr) return;
        this->MarkUpgradeSeen(BuildingId(), _model->NextLevelDefinition());
        SetupPopupData();
    }

    bool HasBuilding() const override { return _model != nullptr; }
    std::shared_ptr<const Level> NextLevel() const override { return _nextLevelDefinition; }
    bool IsUpgrading() const override { return _model != nullptr && _model->IsUpgrading(); }
    bool CanUpgrade() const override { return _model->CanUpgrade(); }
    System::DateTime UpgradeFinishedAt() const override { return _model->UpgradeFinishedAt(); }
    void SendUpgrade() override { UI::Popup::PopupActions::Process(Base::Context(), typename TInputs::Upgrade{}); }
    void SendUpgradeForGems() override {
        UI::Popup::PopupActions::Process(Base::Context(), typename TInputs::UpgradeForGems{});
    }
    void SendSpeedUp() override { UI::Popup::PopupActions::Process(Base::Context(), typename TInputs::SpeedUp{}); }
    void OnUpgradeTimeReached() override { FinishUpgrade(); }

    const TModel* _model = nullptr;
    std::shared_ptr<const Level> _levelDefinition;
    std::shared_ptr<const Level> _nextLevelDefinition;

private:
    // The model registered under TModel (its class or its read-only interface); null without one.
    const TModel* FindModel() const {
        PresentationContext* context = Base::Context();
        const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
        if (models == nullptr) return nullptr;
        try {
            return &models->template Require<TModel>();
        } catch (const System::NullReferenceException&) {
            return nullptr;
        }
    }
};

} // namespace Game::Presentation::UI::Popup
