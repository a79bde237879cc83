// The one statement form the remote data service runs: a select of one field (or all fields) from
// the table sys, zuo or poem, with an optional condition of comparisons joined by "and". The
// statement is read strictly and turned into SQL whose values are bound parameters; anything else
// (other tables, a second statement, comments, sub-selects, "or", "union", functions) is refused.
// Plain functions of their arguments: callable from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "knowledge/result.h"

namespace nwb::remote {

inline constexpr std::array<std::string_view, 3> kServiceTables = {"sys", "zuo", "poem"};

// The longest statement (in characters, without the request stamp) the program sends and the
// service answers: the longest condition the program builds (a quoted title) fits many times over.
inline constexpr std::size_t kMaxStatementChars = 8 * 1024;

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like };

// A number (whole or with a decimal point) or a quoted text (UTF-8, "''" read as one quote).
using SelectValue = std::variant<std::int64_t, double, std::string>;

struct SelectCondition {
    std::string column;
    Comparison comparison = Comparison::Equal;
    SelectValue value;
};

struct SelectStatement {
    std::string table;                        // one of kServiceTables
    std::string field;                        // a column name; empty for "*"
    std::vector<SelectCondition> conditions;  // all must hold
};

// Reads "select FIELD from TABLE [where COLUMN OP VALUE [and COLUMN OP VALUE]...]" (UTF-8).
// Keywords in any case, blanks between words as many as wanted; OP is one of = <> < <= > >= or
// "like" (which takes a quoted text, "%" matching any run of characters). Names are ASCII words;
// values are literals, never names or expressions. Fails with the reason for anything else.
Result<SelectStatement> parseSelect(std::string_view utf8);

// The SQL of a parsed statement: names in double quotes, one "?" per condition in order, rows in
// stored order.
std::string selectSql(const SelectStatement& statement);

}  // namespace nwb::remote
