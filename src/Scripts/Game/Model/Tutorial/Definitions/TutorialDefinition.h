#pragma once
// A row of the table "tutorial": one tutorial step (a trigger with its parameters, count,
// condition and delay, and an action with up to fifteen parameters) inside a named group.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class TutorialDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(TutorialDefinition, "Definitions.TutorialDefinition");
    static constexpr std::string_view TableName = "tutorial";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &TutorialDefinition::Id),
                          MapColumn("group", &TutorialDefinition::Group),
                          MapColumn("trigger", &TutorialDefinition::Trigger),
                          MapColumn("t1", &TutorialDefinition::t1),
                          MapColumn("t2", &TutorialDefinition::t2),
                          MapColumn("trigger_count", &TutorialDefinition::TriggerCount),
                          MapColumn("condition", &TutorialDefinition::Condition),
                          MapColumn("action_delay", &TutorialDefinition::ActionDelay),
                          MapColumn("action", &TutorialDefinition::Action),
                          MapColumn("p1", &TutorialDefinition::p1),
                          MapColumn("p2", &TutorialDefinition::p2),
                          MapColumn("p3", &TutorialDefinition::p3),
                          MapColumn("p4", &TutorialDefinition::p4),
                          MapColumn("p5", &TutorialDefinition::p5),
                          MapColumn("p6", &TutorialDefinition::p6),
                          MapColumn("p7", &TutorialDefinition::p7),
                          MapColumn("p8", &TutorialDefinition::p8),
                          MapColumn("p9", &TutorialDefinition::p9),
                          MapColumn("p10", &TutorialDefinition::p10),
                          MapColumn("p11", &TutorialDefinition::p11),
                          MapColumn("p12", &TutorialDefinition::p12),
                          MapColumn("p13", &TutorialDefinition::p13),
                          MapColumn("p14", &TutorialDefinition::p14),
                          MapColumn("p15", &TutorialDefinition::p15),
                          MapColumn("send_to_dwh", &TutorialDefinition::SendToDwh)};
    }

    std::string Id;
    std::string Group;
    std::string Trigger;
    std::string t1;
    std::string t2;
    // -1: without limit; 0: no run left.
    std::int32_t TriggerCount = 0;
    std::string Condition;
    // Seconds; up to 0.0001 counts as none.
    float ActionDelay = 0.0F;
    std::string Action;
    std::string p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15;
    bool SendToDwh = false;

    std::string Key() const override { return Id; }

    // The non-empty cells p1..p15, in column order: an empty cell does not hold its place. Built
    // with TriggerParameters on the first read of either, then kept (rows never change).
    const std::vector<std::string>& ActionParameters() const;
    // The non-empty cells of t1 and t2, in that order.
    const std::vector<std::string>& TriggerParameters() const;

private:
    void ParseParameters() const;

    mutable bool _parsed = false;
    mutable std::vector<std::string> _actionParameters;
    mutable std::vector<std::string> _triggerParameters;
};

} // namespace Definitions
