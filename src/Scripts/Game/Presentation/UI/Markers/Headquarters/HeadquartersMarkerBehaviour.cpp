/*
 * Dresses a headquarters marker according to its kind and forwards its tap. LookOf maps the kind
 * to a label key, an icon and an optional goal category; Init applies these to the button, the
 * image and the badge, skipping each widget that is absent. The badge gets a function that asks
 * the era goal model whenever it is called, so it doesn't depend on the goals' state at Init.
 */
#include "Scripts/Game/Presentation/UI/Markers/Headquarters/HeadquartersMarkerBehaviour.h"

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Markers {

using Game::Model::Identifiers::EraGoalCategoryId;

HeadquartersMarkerBehaviour::Look HeadquartersMarkerBehaviour::LookOf(HQMarkerTypeEnum markerType) {
    switch (markerType) {
    case HQMarkerTypeEnum::HOME: return {"GUI057", "hq_home_icon", EraGoalCategoryId::ID_HOME};
    case HQMarkerTypeEnum::CAMPAIGN: return {"GUI059", "hq_campaign_icon", std::nullopt};
    case HQMarkerTypeEnum::FLEET: return {"GUI058", "hq_fleet_icon", EraGoalCategoryId::ID_FLEET};
    case HQMarkerTypeEnum::CITY: return {"GUI060", "hq_city_icon", EraGoalCategoryId::ID_CITY};
    case HQMarkerTypeEnum::NEWS: return {"GUI351", "hq_news_icon", std::nullopt};
    case HQMarkerTypeEnum::VIP: return {"GUI062", "", std::nullopt};
    case HQMarkerTypeEnum::COMPANY_VALUE: return {"GUI063", "hq_company_value_icon", std::nullopt};
    case HQMarkerTypeEnum::CHALLANGES: return {"GUI066", "hq_challenge_icon", EraGoalCategoryId::ID_CHALLANGE};
    case HQMarkerTypeEnum::EDIT_PROFILE: return {"GUI073", "hq_company_profile_icon", std::nullopt};
    case HQMarkerTypeEnum::COMPETITIONS: return {"GUI067", "hq_competition_icon", std::nullopt};
    }
    // Reached by a value without an enumerator, such as 5. The strings are empty and not null,
    // because Init reads the first character of Icon.
    return {"", "", std::nullopt};
}

void HeadquartersMarkerBehaviour::Init(const std::shared_ptr<HeadquartersMarkerParameters>& data) {
    // Stored before the checks, so a tap still finds its callback when there is no context to
    // dress the marker with.
    Data = data;
    PresentationContext* context = Context();
    if (data == nullptr || context == nullptr) return;
    const Look look = LookOf(data->MarkerType);
    if (auto* button = _button.Get()) {
        Quarrowe::Common::UxLibrary::UXLibBasicComponentExtensions::SetTextAndAlign(
            *button, Popup::PopupActions::Translate(context, look.Label));
    }
    if (auto* assets = context->AssetManager(); assets != nullptr && _icon && *look.Icon != '\0') {
        assets->LoadSprite(_icon.Get(), Game::Model::Identifiers::UISpriteId(look.Icon));
    }
    SharedWidgets::GameNotificationBehaviour* badge = _gameNotification.Get();
    // Kinds without a category leave here, with the badge as the template set it up.
    if (badge == nullptr || !look.BadgeCategory) return;
    using Badge = SharedWidgets::GameNotificationBehaviour;
    badge->ReplaceGameNotificationTypes({Badge::GameNotificationData(Badge::GameNotificationTypeEnum::HQ_ACHIEVEMENTS_CLAIM,
                                                                     Badge::GameNotificationMarkTypeEnum::DOT_EMPTY)});
    const auto* models = context->Services().GameModel;
    const auto* goals = models != nullptr ? models->GetReadOnly<Game::Model::EraGoal::IEraGoalModel>() : nullptr;
    // The category is copied because look ends with Init. The model is held as a plain pointer, so
    // it has to outlive the badge's use of this function.
    badge->SetHiddenByOverrideFunc([goals, category = *look.BadgeCategory] {
        return goals != nullptr && goals->IsEraGoalReadyToClaim(category);
    });
    // Comes last so that the badge is evaluated with the new type and function.
    badge->Refresh();
}

void HeadquartersMarkerBehaviour::OnMarkerClicked() {
    MarkerBase<HeadquartersMarkerParameters>::OnMarkerClicked();
    // After an Init with null data, or with an empty callback, only the base class reacts to the
    // tap.
    if (Data != nullptr && Data->ClickCallback) Data->ClickCallback();
}

} // namespace Game::Presentation::UI::Markers
