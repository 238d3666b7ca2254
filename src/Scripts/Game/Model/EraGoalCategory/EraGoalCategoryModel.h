#pragma once
// The "era_goal_category" block, taken in the shape of the era goals' block; nothing reads it.
#include <vector>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/EraGoal/EraGoalSessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "System/DateTime.h"

namespace Game::Model::EraGoalCategory {

// Declared for the categories' own records; the model does not use it.
struct EraGoalCategorySessionData {
    struct EraGoalCategoryData {
        Identifiers::EraGoalCategoryId DefinitionId;
        std::int32_t Progress = 0;
        System::DateTime CreatedAt;
        System::DateTime LastUpdatedAt;
    };
    std::vector<EraGoalCategoryData> EraGoalCategories;
};

struct EraGoalCategoryEvents {
    EraGoalCategoryEvents() = delete;
    // Nothing raises it.
    struct EraGoalCategoryChangedEvent {
        QUARROWE_VALUE_EVENT(EraGoalCategoryChangedEvent,
                             "Game.Model.EraGoalCategory.EraGoalCategoryEvents+EraGoalCategoryChangedEvent");
    };
};

class EraGoalCategoryModel final : public ModelBase<EraGoal::EraGoalSessionData> {
public:
    QUARROWE_TYPE_NAME(EraGoalCategoryModel, "Game.Model.EraGoalCategory.EraGoalCategoryModel");
    static constexpr ModelAttribute Model{"era_goal_category"};
};

} // namespace Game::Model::EraGoalCategory
