#pragma once
// A step's condition: an expression over named values of the game state, evaluated against the
// tutorial behaviour's shared table of values (or, without a behaviour, the last table it was
// given).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Presentation/Tutorial/ConditionExpression.h"

namespace Game::Presentation::Tutorial {

class TutorialCondition {
public:
    void Init(const std::string& conditionString);
    // For the next evaluation; written into the shared table, where it stays until replaced.
    void AddParameter(const std::string& parameter, ConditionValue value);
    // True exactly when the expression yields the boolean true. Parse and evaluation errors
    // propagate to the caller.
    bool IsValid();

private:
    std::unique_ptr<ConditionExpression> _expression;
    std::vector<std::pair<std::string, ConditionValue>> _additionalParams;
};

} // namespace Game::Presentation::Tutorial
