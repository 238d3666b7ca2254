/*
 * Evaluates one parsed expression against the shared value table, after merging in any extra
 * values queued for it. Init must come before IsValid, which throws without an expression.
 */
#include "Scripts/Game/Presentation/Tutorial/TutorialCondition.h"

#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "System/Exception.h"

namespace Game::Presentation::Tutorial {

void TutorialCondition::Init(const std::string& conditionString) {
    _expression = std::make_unique<ConditionExpression>(conditionString);
}

void TutorialCondition::AddParameter(const std::string& parameter, ConditionValue value) {
    _additionalParams.emplace_back(parameter, value);
}

bool TutorialCondition::IsValid() {
    if (_expression == nullptr) throw System::NullReferenceException();
    if (!TutorialEvents::GetConditionParameters.IsEmpty()) {
        if (const std::optional<std::shared_ptr<ConditionParameters>> table = TutorialEvents::GetConditionParameters();
            table && *table != nullptr) {
            _expression->SetParameters(*table);
        }
    }
    // Merged after SetParameters, so the extras land in the table about to be evaluated and
    // override equal names; for duplicates the last added wins.
    if (!_additionalParams.empty()) {
        for (auto& [name, value] : _additionalParams) _expression->Parameters()[name] = value;
        _additionalParams.clear();
    }
    const ConditionExpression::Value result = _expression->Evaluate();
    const bool* flag = std::get_if<bool>(&result);
    // A result of another type, such as the number 1, counts as false.
    return flag != nullptr && *flag;
}

} // namespace Game::Presentation::Tutorial
