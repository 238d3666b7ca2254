/*
 * Evaluates a condition written as text, such as "level >= 3 && [coins] > 10", against named whole
 * or float parameters. A recursive-descent parser turns the text into a tree of nodes, with one
 * method per precedence level from "or" down to single operands. The free Evaluate function then
 * walks that tree and computes a boolean, a 64-bit integer or a double. The tree is built on the
 * first evaluation and kept, while parameters are looked up on every run. Syntax errors throw a
 * FormatException, and errors of type or missing parameters throw an InvalidOperationException.
 */
#include "Scripts/Game/Presentation/Tutorial/ConditionExpression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "System/Exception.h"

namespace Game::Presentation::Tutorial {

namespace {

// An operator added here needs its own case in Evaluate or Arithmetic. Without one it reaches the
// default branches and is computed as a remainder.
enum class Op { Literal, Name, Not, Negate, Or, And, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, Mod };

} // namespace

// Kind decides which fields count: Literal and Name are leaves, Not and Negate use Left only, and
// the other kinds use both children. Each node owns its children, and Name is a copy, so the tree
// does not refer back to the source text.
struct ConditionExpression::Node {
    Op Kind = Op::Literal;
    Value Literal;
    std::string Name;
    std::unique_ptr<Node> Left;
    std::unique_ptr<Node> Right;
};

namespace {

using Node = ConditionExpression::Node;
using Value = ConditionExpression::Value;

// Each parsing method starts at _pos and leaves it just after what it consumed. The parser only
// views the text, so the string must outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    std::unique_ptr<Node> ParseAll() {
        auto node = ParseOr();
        SkipSpace();
        // A complete expression followed by leftovers is an error, so "1 2" is refused instead of
        // being read as 1.
        if (_pos != _text.size()) Fail("unexpected text");
        return node;
    }

private:
    // Being noreturn lets ParsePrimary end in a call to Fail without returning a value. The
    // reported position is a zero-based offset into the text.
    [[noreturn]] void Fail(std::string_view what) const {
        throw System::FormatException("Condition \"" + std::string(_text) + "\": " + std::string(what) +
                                      " at position " + std::to_string(_pos));
    }

    void SkipSpace() {
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos]))) ++_pos;
    }
    // Matches a bare prefix with no look at what follows, so a longer operator has to be tried
    // before a shorter one that begins it. On failure only spaces have been consumed.
    bool Symbol(std::string_view symbol) {
        SkipSpace();
        if (_text.substr(_pos).starts_with(symbol)) {
            _pos += symbol.size();
            return true;
        }
        return false;
    }
    // A word operator, matched whole and ignoring case.
    bool Word(std::string_view word) {
        SkipSpace();
        if (_text.size() - _pos < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(_text[_pos + i])) != word[i]) return false;
        }
        const std::size_t end = _pos + word.size();
        // Keeps a name that merely begins with the word from being split: in "order" the "or" is
        // followed by "d", so it is not an operator.
        if (end < _text.size() && IsNameChar(_text[end])) return false;
        _pos = end;
        return true;
    }
    static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    static std::unique_ptr<Node> Binary(Op op, std::unique_ptr<Node> left, std::unique_ptr<Node> right) {
        auto node = std::make_unique<Node>();
        node->Kind = op;
        node->Left = std::move(left);
        node->Right = std::move(right);
        return node;
    }

    struct Operator {
        std::string_view Text;
        // None: the text belongs to an outer level and ends this one.
        std::optional<Op> Kind;
        bool IsWord = false;
    };

    // One left-associative level: operands from `next` joined by the level's operators, tried in
    // their order.
    std::unique_ptr<Node> ParseLevel(std::unique_ptr<Node> (Parser::*next)(), std::initializer_list<Operator> operators) {
        auto left = (this->*next)();
        for (;;) {
            // The pointer leads into the caller's operator list, which lives until ParseLevel
            // returns, so it stays valid through the loop.
            const Operator* found = Match(operators);
            if (found == nullptr || !found->Kind) return left;
            // The tree so far becomes the left child, which gives left grouping: "10 - 4 - 3" is
            // built as (10 - 4) - 3 and yields 3.
            left = Binary(*found->Kind, std::move(left), (this->*next)());
        }
    }
    const Operator* Match(std::initializer_list<Operator> operators) {
        for (const Operator& candidate : operators) {
            if (!candidate.Kind) {
                SkipSpace();
                // Looks without consuming, so the outer level can still read the operator.
                if (_text.substr(_pos).starts_with(candidate.Text)) return &candidate;
            } else if (candidate.IsWord ? Word(candidate.Text) : Symbol(candidate.Text)) {
                return &candidate;
            }
        }
        return nullptr;
    }

    std::unique_ptr<Node> ParseOr() { return ParseLevel(&Parser::ParseAnd, {{"||", Op::Or}, {"or", Op::Or, true}}); }
    std::unique_ptr<Node> ParseAnd() {
        return ParseLevel(&Parser::ParseEquality, {{"&&", Op::And}, {"and", Op::And, true}});
    }
    std::unique_ptr<Node> ParseEquality() {
        // "==" stands before "=", since otherwise "a == b" would match a single "=" and then fail
        // on the second one.
        return ParseLevel(&Parser::ParseRelation, {{"==", Op::Eq}, {"!=", Op::Ne}, {"<>", Op::Ne}, {"=", Op::Eq}});
    }
    // "<>" is listed ahead of "<" only to stop this level. In "a <> 2" it returns a with "<>"
    // unread, and ParseEquality takes it as not equal. Comparisons can be chained in syntax only:
    // "1 < 2 < 3" compares a boolean with 3 and throws on evaluation.
    std::unique_ptr<Node> ParseRelation() {
        return ParseLevel(&Parser::ParseSum,
                          {{"<=", Op::Le}, {">=", Op::Ge}, {"<>", std::nullopt}, {"<", Op::Lt}, {">", Op::Gt}});
    }
    std::unique_ptr<Node> ParseSum() { return ParseLevel(&Parser::ParseProduct, {{"+", Op::Add}, {"-", Op::Sub}}); }
    std::unique_ptr<Node> ParseProduct() {
        return ParseLevel(&Parser::ParseUnary, {{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}});
    }
    std::unique_ptr<Node> ParseUnary() {
        if (!_text.substr(_pos).starts_with("!=") && Symbol("!")) return Binary(Op::Not, ParseUnary(), nullptr);
        // Negation binds tighter than any comparison, so "not x > 3" means (not x) > 3 and throws
        // for a numeric x. Parentheses are needed to negate the whole comparison.
        if (Word("not")) return Binary(Op::Not, ParseUnary(), nullptr);
        if (Symbol("-")) return Binary(Op::Negate, ParseUnary(), nullptr);
        return ParsePrimary();
    }
    std::unique_ptr<Node> ParsePrimary() {
        SkipSpace();
        if (_pos >= _text.size()) Fail("missing operand");
        if (Symbol("(")) {
            // Parentheses restart at the lowest level and leave no node of their own; they only
            // shape the tree.
            auto inner = ParseOr();
            if (!Symbol(")")) Fail("missing \")\"");
            return inner;
        }
        auto node = std::make_unique<Node>();
        const char c = _text[_pos];
        // The decimal point alone decides the type: "2" is an integer and "2.0" a double.
        // Exponents are not read, so "1e5" stops after the 1 and fails as unexpected text.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const std::size_t start = _pos;
            bool decimal = false;
            while (_pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos]))) ++_pos;
            if (_pos < _text.size() && _text[_pos] == '.') {
                decimal = true;
                ++_pos;
                while (_pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos]))) ++_pos;
            }
            const std::string_view number = _text.substr(start, _pos - start);
            const auto read = [&](auto value) {
                const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
                // Catches a lone "." and a whole number too large for 64 bits.
                if (error != std::errc() || end != number.data() + number.size()) Fail("bad number");
                node->Literal = value;
            };
            if (decimal) {
                read(double{0});
            } else {
                read(std::int64_t{0});
            }
            return node;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '[') {
            const bool bracketed = c == '[';
            if (bracketed) ++_pos;
            const std::size_t start = _pos;
            while (_pos < _text.size() && IsNameChar(_text[_pos])) ++_pos;
            std::string name(_text.substr(start, _pos - start));
            if (bracketed && !Symbol("]")) Fail("missing \"]\"");
            if (name.empty()) Fail("missing name");
            // Only these three spellings are literals; "tRue" is a parameter name. Brackets turn
            // the word into a name as well, so "[true]" looks up a parameter.
            if (!bracketed && (name == "true" || name == "True" || name == "TRUE")) {
                node->Literal = true;
            } else if (!bracketed && (name == "false" || name == "False" || name == "FALSE")) {
                node->Literal = false;
            } else {
                node->Kind = Op::Name;
                node->Name = std::move(name);
            }
            return node;
        }
        Fail("unexpected character");
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

[[noreturn]] void EvaluationError(const std::string& what) {
    throw System::InvalidOperationException("Condition evaluation failed: " + what);
}

bool IsNumber(const Value& v) { return !std::holds_alternative<bool>(v); }
double AsDouble(const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    return std::get<double>(v);
}
// Numbers are not converted to booleans, so "1 && true" throws; op is used only for the message.
bool AsBool(const Value& v, const char* op) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    EvaluationError(std::string("operator ") + op + " needs booleans");
}

Value Arithmetic(Op op, const Value& a, const Value& b) {
    if (!IsNumber(a) || !IsNumber(b)) EvaluationError("arithmetic needs numbers");
    const bool whole = std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b);
    // Division is left out so that it yields a double even for two whole numbers: 7 / 2 is 3.5.
    // Dividing by zero therefore gives an infinity or NaN and not an error, unlike "%".
    if (whole && op != Op::Div) {
        // Unsigned arithmetic wraps where the signed form would overflow.
        const auto x = static_cast<std::uint64_t>(std::get<std::int64_t>(a));
        const auto y = static_cast<std::uint64_t>(std::get<std::int64_t>(b));
        switch (op) {
        case Op::Add: return static_cast<std::int64_t>(x + y);
        case Op::Sub: return static_cast<std::int64_t>(x - y);
        case Op::Mul: return static_cast<std::int64_t>(x * y);
        default: {
            const std::int64_t divisor = std::get<std::int64_t>(b);
            if (divisor == 0) EvaluationError("\"%\" by zero");
            // The remainder by -1 is 0 for every number, and returning it directly avoids the
            // overflow of the smallest 64-bit value divided by -1.
            if (divisor == -1) return std::int64_t{0};
            return std::get<std::int64_t>(a) % divisor;
        }
        }
    }
    const double x = AsDouble(a);
    const double y = AsDouble(b);
    switch (op) {
    case Op::Add: return x + y;
    case Op::Sub: return x - y;
    case Op::Mul: return x * y;
    case Op::Div: return x / y;
    default:
        if (y == 0) EvaluationError("\"%\" by zero");
        return std::fmod(x, y);
    }
}

template <class T>
bool CompareAs(Op op, T x, T y) {
    switch (op) {
    case Op::Eq: return x == y;
    case Op::Ne: return x != y;
    case Op::Lt: return x < y;
    case Op::Le: return x <= y;
    case Op::Gt: return x > y;
    default: return x >= y;
    }
}

// Two integers are compared exactly; if either is a double both become doubles, so 3 == 3.0 holds.
// Booleans can be tested for equality only, and a boolean against a number throws.
bool Compare(Op op, const Value& a, const Value& b) {
    if (IsNumber(a) && IsNumber(b)) {
        if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b))
            return CompareAs(op, std::get<std::int64_t>(a), std::get<std::int64_t>(b));
        return CompareAs(op, AsDouble(a), AsDouble(b));
    }
    if (std::holds_alternative<bool>(a) && std::holds_alternative<bool>(b) && (op == Op::Eq || op == Op::Ne)) {
        // For "!=" the right side is false, so the result is the inverse of the equality: true !=
        // false gives false == false, which is true.
        return (std::get<bool>(a) == std::get<bool>(b)) == (op == Op::Eq);
    }
    EvaluationError("values cannot be compared");
}

Value Evaluate(const Node& node, const ConditionParameters& parameters) {
    switch (node.Kind) {
    case Op::Literal: return node.Literal;
    case Op::Name: {
        const auto found = parameters.find(node.Name);
        if (found == parameters.end()) EvaluationError("parameter was not defined: " + node.Name);
        // Parameters are widened to the types the literals use. A float keeps its own rounding:
        // 0.5 equals the literal 0.5, but a float 0.1 does not equal the double 0.1.
        if (const auto* whole = std::get_if<std::int32_t>(&found->second)) return std::int64_t{*whole};
        return static_cast<double>(std::get<float>(found->second));
    }
    case Op::Not: return !AsBool(Evaluate(*node.Left, parameters), "not");
    case Op::Negate: {
        const Value v = Evaluate(*node.Left, parameters);
        // Subtracting in unsigned arithmetic avoids signed overflow; the smallest 64-bit value
        // negates to itself.
        if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<std::int64_t>(0U - static_cast<std::uint64_t>(*i));
        if (const auto* d = std::get_if<double>(&v)) return -*d;
        EvaluationError("\"-\" needs a number");
    }
    case Op::Or:
        // Short-circuit, as the boolean operators of the language do.
        if (AsBool(Evaluate(*node.Left, parameters), "or")) return true;
        // Reached only when the left side is false. When it is true, an undefined parameter on the
        // right goes unnoticed.
        return AsBool(Evaluate(*node.Right, parameters), "or");
    case Op::And:
        if (!AsBool(Evaluate(*node.Left, parameters), "and")) return false;
        return AsBool(Evaluate(*node.Right, parameters), "and");
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Le:
    case Op::Gt:
    case Op::Ge: return Compare(node.Kind, Evaluate(*node.Left, parameters), Evaluate(*node.Right, parameters));
    default: return Arithmetic(node.Kind, Evaluate(*node.Left, parameters), Evaluate(*node.Right, parameters));
    }
}

} // namespace

ConditionExpression::ConditionExpression(std::string text) : _text(std::move(text)) {}
// Defined here, after Node, because destroying the owned tree needs the complete type.
ConditionExpression::~ConditionExpression() = default;

ConditionExpression::Value ConditionExpression::Evaluate() {
    // Parsing waits for the first call, so bad text throws here and not in the constructor. A
    // failed parse leaves the root null, and the next call parses and throws again.
    if (_root == nullptr) _root = Parser(_text).ParseAll();
    return Tutorial::Evaluate(*_root, *_parameters);
}

} // namespace Game::Presentation::Tutorial
