// A small hand-written reader for the service's select form. A general SQL parser would accept far
// more than the service may run; this one knows only the words the program sends.
#include "remote/select_statement.h"

#include <algorithm>
#include <charconv>

namespace nwb::remote {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view word) {
    std::string result(word);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// Words that are never names, so that "select from from zuo" or "where and = 1" fail.
bool isReserved(std::string_view word) {
    static constexpr std::array<std::string_view, 8> kReserved = {"select", "from", "where", "and",
                                                                  "like",   "or",   "not",   "union"};
    const std::string key = lower(word);
    return std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end();
}

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    void skipBlanks() {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos])) ++m_pos;
    }
    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }
    // An ASCII word (letters, digits, "_", not starting with a digit); empty when there is none.
    std::string_view word() {
        skipBlanks();
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && isLetter(m_text[m_pos])) {
            while (m_pos < m_text.size() && (isLetter(m_text[m_pos]) || isDigit(m_text[m_pos]))) ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }
    bool keyword(std::string_view expected) {
        const std::size_t saved = m_pos;
        if (lower(word()) == expected) return true;
        m_pos = saved;
        return false;
    }
    bool symbol(std::string_view expected) {
        skipBlanks();
        if (m_text.substr(m_pos, expected.size()) != expected) return false;
        m_pos += expected.size();
        return true;
    }
    char peek() {
        skipBlanks();
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    // After a value: the statement ends or a blank follows.
    bool valueEnds() const { return m_pos == m_text.size() || isBlank(m_text[m_pos]); }

    Result<SelectValue> value() {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == '\'') return quoted();
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '-') ++m_pos;
        const std::size_t digitsFrom = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos])) ++m_pos;
        if (m_pos == digitsFrom) return Error{"a value must be a number or a text in single quotes"};
        bool decimal = false;
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            decimal = true;
            const std::size_t fraction = ++m_pos;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos])) ++m_pos;
            if (m_pos == fraction) return Error{"a number must have digits after its decimal point"};
        }
        if (!valueEnds()) return Error{"a number must be followed by a blank or the end of the statement"};
        const std::string_view number = m_text.substr(start, m_pos - start);
        if (decimal) {
            double real = 0;
            auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), real);
            if (failure != std::errc() || end != number.data() + number.size())
                return Error{"an unreadable number"};
            return SelectValue(real);
        }
        std::int64_t whole = 0;
        auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), whole);
        if (failure != std::errc() || end != number.data() + number.size())
            return Error{"a number out of range"};
        return SelectValue(whole);
    }

private:
    Result<SelectValue> quoted() {
        std::string text;
        ++m_pos;  // the opening quote
        for (;;) {
            if (m_pos >= m_text.size()) return Error{"a quoted text is not closed"};
            const char c = m_text[m_pos++];
            if (c != '\'') {
                text += c;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == '\'') {
                text += '\'';
                ++m_pos;
                continue;
            }
            break;
        }
        if (!valueEnds())
            return Error{"a quoted text must be followed by a blank or the end of the statement"};
        return SelectValue(std::move(text));
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

Result<std::string> name(Reader& reader, std::string_view what) {
    const std::string_view word = reader.word();
    if (word.empty() || isReserved(word)) return Error{"expected " + std::string(what)};
    return std::string(word);
}

Result<SelectCondition> condition(Reader& reader) {
    SelectCondition result;
    auto column = name(reader, "a column name in the condition");
    if (!column) return Error{column.error()};
    result.column = column.value();
    if (reader.keyword("like")) {
        result.comparison = Comparison::Like;
        if (reader.peek() != '\'') return Error{"like takes a text in single quotes"};
    } else if (reader.symbol("<=")) {
        result.comparison = Comparison::LessOrEqual;
    } else if (reader.symbol(">=")) {
        result.comparison = Comparison::GreaterOrEqual;
    } else if (reader.symbol("<>")) {
        result.comparison = Comparison::NotEqual;
    } else if (reader.symbol("=")) {
        result.comparison = Comparison::Equal;
    } else if (reader.symbol("<")) {
        result.comparison = Comparison::Less;
    } else if (reader.symbol(">")) {
        result.comparison = Comparison::Greater;
    } else {
        return Error{"expected a comparison after " + result.column};
    }
    auto value = reader.value();
    if (!value) return Error{value.error()};
    result.value = std::move(value).value();
    return result;
}

}  // namespace

Result<SelectStatement> parseSelect(std::string_view utf8) {
    Reader reader(utf8);
    SelectStatement statement;
    if (!reader.keyword("select")) return Error{"only a select statement is answered"};
    if (!reader.symbol("*")) {
        auto field = name(reader, "a field name or * after select");
        if (!field) return Error{field.error()};
        statement.field = field.value();
    }
    if (!reader.keyword("from")) return Error{"expected from after the one field"};
    const std::string table = lower(reader.word());
    if (std::find(kServiceTables.begin(), kServiceTables.end(), table) == kServiceTables.end())
        return Error{"only the tables sys, zuo and poem are answered"};
    statement.table = table;
    if (reader.atEnd()) return statement;
    if (!reader.keyword("where")) return Error{"expected where or the end after the table"};
    for (;;) {
        auto next = condition(reader);
        if (!next) return Error{next.error()};
        statement.conditions.push_back(std::move(next).value());
        if (reader.atEnd()) return statement;
        if (!reader.keyword("and")) return Error{"conditions may only be joined by and"};
    }
}

std::string selectSql(const SelectStatement& statement) {
    const auto quote = [](const std::string& name) { return "\"" + name + "\""; };
    std::string sql = "SELECT " + (statement.field.empty() ? std::string("*") : quote(statement.field)) +
                      " FROM " + quote(statement.table);
    for (std::size_t i = 0; i < statement.conditions.size(); ++i) {
        const SelectCondition& condition = statement.conditions[i];
        static constexpr std::array<std::string_view, 7> kOperators = {
            " = ", " <> ", " < ", " <= ", " > ", " >= ", " LIKE "};
        sql += i == 0 ? " WHERE " : " AND ";
        sql += quote(condition.column);
        sql += kOperators[static_cast<std::size_t>(condition.comparison)];
        sql += "?";
    }
    return sql + " ORDER BY rowid";
}

}  // namespace nwb::remote
