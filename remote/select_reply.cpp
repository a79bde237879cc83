// Splitting and writing select replies.
#include "remote/select_reply.h"

#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"

namespace nwb::remote {

const std::string& replySeparator() { return "々☆"_gbk; }

std::vector<std::string> replyPieces(std::string_view reply, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return {std::string(reply)};
    std::size_t from = 0;
    for (;;) {
        // Found on character boundaries only, so a separator is never made of two other characters.
        const std::size_t at = findGbk(reply.substr(from), separator);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(reply.substr(from, at));
        from += at + separator.size();
    }
    pieces.emplace_back(reply.substr(from));
    return pieces;
}

std::vector<std::string> replyValues(std::string_view reply, std::string_view separator) {
    std::vector<std::string> pieces = replyPieces(reply, separator);
    if (pieces.size() < 2) return {};
    if (pieces.back().empty()) pieces.pop_back();
    return std::vector<std::string>(pieces.begin() + 1, pieces.end());
}

std::string makeReply(std::string_view first, const std::vector<std::string>& values) {
    std::string reply(first);
    for (const std::string& value : values) reply += replySeparator() + value;
    return reply;
}

}  // namespace nwb::remote
