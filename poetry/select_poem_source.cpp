#include "poetry/select_poem_source.h"

#include <algorithm>

#include "poetry/poem_text.h"

namespace nwb {
namespace {

bool isDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Error notANumber(const std::string& poetNumber) {
    return Error{"the poet number \"" + poetNumber + "\" is not a number"};
}

}  // namespace

Result<std::vector<PoetRow>> SelectPoemSource::poets(int dynasty) {
    const std::string condition = " n_id=" + std::to_string(dynasty);
    auto names = m_select({"zuo", "zuo", condition});
    if (!names) return Error{names.error()};
    auto numbers = m_select({"zuo", "z_id", condition});
    if (!numbers) return Error{numbers.error()};
    const std::vector<std::string>& nameValues = names.value();
    const std::vector<std::string>& numberValues = numbers.value();
    // The two replies list the same rows in the same order; if they differ in length, no name can
    // be given its own number.
    if (nameValues.size() != numberValues.size())
        return Error{"the service listed " + std::to_string(nameValues.size()) + " poets but " +
                     std::to_string(numberValues.size()) + " poet numbers"};
    std::vector<PoetRow> rows;
    for (std::size_t i = 0; i < nameValues.size(); ++i) rows.push_back({numberValues[i], nameValues[i]});
    return rows;
}

Result<std::vector<std::string>> SelectPoemSource::titles(int dynasty, const std::string& poetNumber) {
    if (!isDecimal(poetNumber)) return notANumber(poetNumber);
    auto reply = m_select({"poem", "title", "id1= " + std::to_string(dynasty) + " and  id2= " + poetNumber});
    if (!reply) return Error{reply.error()};
    return std::move(reply).value();
}

Result<std::string> SelectPoemSource::poemText(int dynasty, const std::string& poetNumber,
                                               const std::string& title) {
    if (!isDecimal(poetNumber)) return notANumber(poetNumber);
    const std::string quoted = doubleQuotes(title);
    const std::string ofPoet = " and id1= " + std::to_string(dynasty) + " and id2= " + poetNumber;
    for (const std::string& match : {" title='" + quoted + "'", " title like '%" + quoted + "%'"}) {
        auto reply = m_select({"poem", "content", match + ofPoet});
        if (!reply) return Error{reply.error()};
        if (!reply.value().empty()) return reply.value().front();
    }
    return std::string();
}

}  // namespace nwb
