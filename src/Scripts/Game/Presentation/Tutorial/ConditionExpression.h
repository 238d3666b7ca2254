#pragma once
// The small expression language of tutorial conditions: whole and decimal numbers, true and
// false, names of values from a parameter table, parentheses and the operators
//   ||  or   &&  and   !  not   ==  =  !=  <>   <  <=  >  >=   +  -  *  /  %   (unary -)
// with the usual precedence (or, and, equality, relation, sum, product, unary). Whole numbers
// stay whole under + - * % (64-bit); "/" divides as decimals. Comparisons of two numbers compare
// their values; of two booleans, equality only.
//
// Parse errors (FormatException) come from the first evaluation, as do evaluation errors
// (InvalidOperationException): a name that is not in the table, an operator on the wrong kind of
// value, a "%" by zero. x % -1 is 0.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"

namespace Game::Presentation::Tutorial {

class ConditionExpression {
public:
    using Value = std::variant<bool, std::int64_t, double>;

    explicit ConditionExpression(std::string text);
    ~ConditionExpression();
    ConditionExpression(const ConditionExpression&) = delete;
    ConditionExpression& operator=(const ConditionExpression&) = delete;

    const std::string& Text() const noexcept { return _text; }

    // The table the names are read from: an empty one of its own until another is given; a given
    // table is shared, and kept for as long as the expression lives.
    ConditionParameters& Parameters() noexcept { return *_parameters; }
    void SetParameters(std::shared_ptr<ConditionParameters> parameters) {
        if (parameters != nullptr) _parameters = std::move(parameters);
    }

    Value Evaluate();

    struct Node;

private:
    std::string _text;
    std::shared_ptr<ConditionParameters> _parameters = std::make_shared<ConditionParameters>();
    std::unique_ptr<Node> _root;
};

} // namespace Game::Presentation::Tutorial
