#pragma once
// A marker on the headquarters building: a button labelled by its kind, the kind's icon and, for
// the four kinds that stand for an era goal category, a dot while the achievements badge is on and
// a goal of that category is ready to claim. A tap runs the callback the headquarters scene gave.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"
#include "System/Enum.h"

namespace Game::Presentation::UI::Markers {

enum class HQMarkerTypeEnum : int {
    HOME = 0,
    CAMPAIGN = 1,
    FLEET = 2,
    CITY = 3,
    VIP = 4,
    COMPANY_VALUE = 6,
    CHALLANGES = 7,
    COMPETITIONS = 8,
    NEWS = 9,
    EDIT_PROFILE = 10,
};
SYSTEM_ENUM(HQMarkerTypeEnum, HOME, CAMPAIGN, FLEET, CITY, VIP, COMPANY_VALUE, CHALLANGES, COMPETITIONS, NEWS, EDIT_PROFILE)

class HeadquartersMarkerParameters : public MarkerBaseParameters {
public:
    // At the pivot itself.
    HeadquartersMarkerParameters(HQMarkerTypeEnum markerType, std::function<void()> clickCallback)
        : MarkerType(markerType), ClickCallback(std::move(clickCallback)) {}

    HQMarkerTypeEnum MarkerType;
    // May be empty: the tap then only clicks.
    std::function<void()> ClickCallback;
};

class HeadquartersMarkerBehaviour final
    : public Engine::Cloneable<HeadquartersMarkerBehaviour, MarkerBase<HeadquartersMarkerParameters>> {
public:
    // What a kind shows; the VIP kind keeps the template's icon (empty Icon).
    struct Look {
        const char* Label;
        const char* Icon;
        // Empty: no dot.
        std::optional<Game::Model::Identifiers::EraGoalCategoryId> BadgeCategory;
    };
    static Look LookOf(HQMarkerTypeEnum markerType);

    HeadquartersMarkerBehaviour() = default;
    HeadquartersMarkerBehaviour(const HeadquartersMarkerBehaviour&) = default;

    // Set in the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _gameNotification;

    using MarkerBase<HeadquartersMarkerParameters>::Init;
    void Init(const std::shared_ptr<HeadquartersMarkerParameters>& data) override;
    void OnMarkerClicked() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_icon);
        map(_gameNotification);
    }
    std::string TypeName() const override { return "HeadquartersMarkerBehaviour"; }
};

} // namespace Game::Presentation::UI::Markers
