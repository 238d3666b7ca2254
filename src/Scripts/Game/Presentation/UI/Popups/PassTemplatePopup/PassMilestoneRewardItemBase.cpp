#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneRewardItemBase.h"

#include <utility>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/InfoTooltipType02Behaviour.h"
#include "System/Enum.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;

} // namespace

void PassMilestoneRewardItemSteps::ShowFloatingKey(const char* key) const {
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (services == nullptr || services->Notifications == nullptr) return;
    const std::string text = services->Localization != nullptr ? services->Localization->Translate(key) : key;
    services->Notifications->ShowFloatingText(text, FloatingTextSeconds);
}

void PassMilestoneRewardItemSteps::SetClaimButtonsInteractable(MilestoneRewardItemBehaviour& cell, bool interactable) {
    if (auto* button = cell.ClaimButton.Get()) button->SetInteractable(interactable);
    if (auto* button = cell.ClaimDoubleVideoRewardButton.Get()) button->SetInteractable(interactable);
}

void PassMilestoneRewardItemSteps::StartCollectRewardProcess(const Item& item, MilestoneRewardItemBehaviour& cell) {
    if (item.Id != ItemCategoryEnum::material) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::ICollectManager* collect = context->Services().CollectManager) {
        collect->Play(Game::Model::Identifiers::MaterialId(item.Value), cell.CollectSource.Get(), nullptr, item.Amount,
                      0.0F);
    }
    if (Managers::VisualFeedbackManager* feedback = context->VisualFeedbackManager()) {
        feedback->PlayScaleUpFromScratch(cell.CheckMarkImageRT.Get(), CheckMarkDelay);
    }
}

void PassMilestoneRewardItemSteps::StartDoubleRewardProcess(SharedWidgets::DoubleRewardManager* doubling,
                                                            const Item& item, MilestoneRewardItemBehaviour& cell) {
    if (doubling != nullptr && doubling->StartProcess(item, &cell)) return;
    StartCollectRewardProcess(item, cell);
}

void PassMilestoneRewardItemSteps::OnVideoAdFailed(const std::string& reason) {
    ShowFloatingKey(VideoFailedKey);
    Log::Error(std::string(VideoFailedLog) + reason, VideoLogTag);
}

void PassMilestoneRewardItemSteps::RequestDoublingVideo(Managers::AdPlacementId placement) {
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = FreeRewardItem();
    if (context == nullptr || cell == nullptr) return;
    SetClaimButtonsInteractable(*cell, false);
    auto answer = [self = Engine::Ref<PassMilestoneRewardItemSteps>(this)](bool rewarded, bool,
                                                                          Managers::AdFailReason reason) {
        PassMilestoneRewardItemSteps* item = self.Get();
        if (item == nullptr) return;
        if (rewarded) {
            item->OnVideoAdSuccessful();
            return;
        }
        item->OnVideoAdFailed(System::Enum::ToString(reason));
        if (auto* free = item->FreeRewardItem()) SetClaimButtonsInteractable(*free, true);
    };
    Managers::IAdManager* ads = context->Ads();
    if (ads == nullptr) {
        answer(false, false, Managers::AdFailReason::Unknown);
        return;
    }
    ads->ShowRewardedVideo(placement, std::move(answer));
}

void PassMilestoneRewardItemSteps::ShowRewardDetails(const Item& reward, MilestoneRewardItemBehaviour& cell,
                                                     int statLevel, std::function<void()> reopenPass) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    if (reward.Id == ItemCategoryEnum::locomotive) {
        if (services.ScreenNavigatorManager == nullptr || services.Definitions == nullptr) return;
        Game::Presentation::Popups::LocomotiveDetailData data;
        data.LocomotiveDefinition = services.Definitions->Find<::Definitions::LocomotiveDefinition>(reward.Value);
        if (data.LocomotiveDefinition == nullptr) return;
        if (const auto* locomotives = services.LocomotiveModel) {
            if (const auto* owned =
                    locomotives->GetLocomotiveDataByLocomotiveId(Game::Model::Identifiers::LocomotiveId(reward.Value))) {
                data.LocomotiveReferenceId = owned->Reference;
            }
            data.LocomotiveStatDefinition = locomotives->GetLocomotiveStatDefinition(
                Game::Model::Identifiers::EraId(data.LocomotiveDefinition->EraIdRaw), statLevel);
        }
        data.IsShowcase = true;
        Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
        parameters.CurrentIndex = 0;
        parameters.List.push_back(std::move(data));
        parameters.Showcase = true;
        parameters.TrainCinematicStart = false;
        services.ScreenNavigatorManager->NavigateToDepot(std::move(parameters), std::move(reopenPass), nullptr, false);
        return;
    }
    if (reward.Id == ItemCategoryEnum::wagon || reward.Id == ItemCategoryEnum::residential_building ||
        reward.Id == ItemCategoryEnum::service_building) {
        if (services.TooltipManager == nullptr) return;
        if (auto* tooltip = PresentationExtensions::ShowTooltip<SharedWidgets::InfoTooltipType02Behaviour>(
                services, cell.TooltipPoint.Get(), Managers::TooltipTypeId::TypeId01, Managers::TooltipLocation::Right)) {
            tooltip->Init(context, reward);
        }
    }
}

void PassMilestoneRewardItemSteps::RemoveButtonListeners(std::initializer_list<MilestoneRewardItemBehaviour*> cells) {
    for (MilestoneRewardItemBehaviour* cell : cells) {
        if (cell == nullptr) continue;
        for (const auto& button : {cell->ClaimButton, cell->ClaimDoubleVideoRewardButton, cell->OfferButton}) {
            if (auto* target = button.Get()) target->SetOnClickAction(nullptr);
        }
    }
}

} // namespace Game::Presentation::UI::Popups
