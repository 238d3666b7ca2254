/*
 * Collects a tutorial row's filled parameter cells into two lists on first read; both getters
 * share one parse and one flag, so later changes to the cells are not picked up.
 */
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"

namespace Definitions {

const std::vector<std::string>& TutorialDefinition::ActionParameters() const {
    ParseParameters();
    return _actionParameters;
}

const std::vector<std::string>& TutorialDefinition::TriggerParameters() const {
    ParseParameters();
    return _triggerParameters;
}

void TutorialDefinition::ParseParameters() const {
    if (_parsed) return;
    _parsed = true;
    // With p1 "a", p2 empty and p3 "b" the list is "a", "b", so "b" is at index 1.
    for (const std::string* cell : {&p1, &p2, &p3, &p4, &p5, &p6, &p7, &p8, &p9, &p10, &p11, &p12, &p13, &p14, &p15}) {
        if (!cell->empty()) _actionParameters.push_back(*cell);
    }
    for (const std::string* cell : {&t1, &t2}) {
        if (!cell->empty()) _triggerParameters.push_back(*cell);
    }
}

} // namespace Definitions
