#pragma once
// A filtered query over one row class: equality of mapped members, joined by "and". The values are
// bound as parameters; only the class's own column names reach the SQL text.
//
//   definitions.Find<GameSettingDefinition>(Where(&GameSettingDefinition::Module, module) &&
//                                           Where(&GameSettingDefinition::Key, key));
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Scripts/Definitions/DefinitionColumns.h"
#include "System/Exception.h"

namespace Definitions {

using SqlValue = std::variant<std::int64_t, double, std::string>;

template <DefinitionTable T>
class Where {
public:
    struct Term {
        std::string_view Column;
        SqlValue Value;
    };

    template <class Member, class Value>
    Where(Member T::*field, Value&& value) {
        const std::string_view column = Detail::ColumnNameOf<T>(field);
        if (column.empty()) throw System::ArgumentException("The member is not a mapped column.");
        _terms.push_back({column, ToSql(std::forward<Value>(value))});
    }

    friend Where operator&&(Where a, const Where& b) {
        a._terms.insert(a._terms.end(), b._terms.begin(), b._terms.end());
        return a;
    }

    const std::vector<Term>& Terms() const noexcept { return _terms; }

    // ` WHERE "a" = ? AND "b" = ?`.
    std::string Sql() const {
        std::string sql;
        for (std::size_t i = 0; i < _terms.size(); ++i) {
            sql += i == 0 ? " WHERE \"" : " AND \"";
            sql += _terms[i].Column;
            sql += "\" = ?";
        }
        return sql;
    }

private:
    template <class Value>
    static SqlValue ToSql(Value&& value) {
        using V = std::decay_t<Value>;
        if constexpr (std::is_same_v<V, bool>) {
            return std::int64_t{value ? 1 : 0};
        } else if constexpr (std::is_integral_v<V>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<double>(value);
        } else {
            return std::string(std::string_view(value));
        }
    }

    std::vector<Term> _terms;
};

} // namespace Definitions
