// Splitting and writing select replies.
#include "remote/select_reply.h"

#include <charconv>

namespace nwb::remote {

const std::string& replySeparator() {
    static const std::string separator = "々☆";
    return separator;
}

std::vector<std::string> replyPieces(std::string_view reply, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return {std::string(reply)};
    std::size_t from = 0;
    for (;;) {
        // UTF-8: a separator is never found across two other characters.
        const std::size_t at = reply.substr(from).find(separator);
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
    static const std::string kSpread = "々 ☆";
    std::string reply(first);
    for (const std::string& value : values) {
        reply += replySeparator();
        const std::vector<std::string> parts = replyPieces(value, replySeparator());
        for (std::size_t i = 0; i < parts.size(); ++i) reply += (i ? kSpread : std::string()) + parts[i];
    }
    return reply;
}

Result<std::vector<std::string>> countedReplyValues(std::string_view reply) {
    std::vector<std::string> pieces = replyPieces(reply, replySeparator());
    const std::string& first = pieces.front();
    std::size_t count = 0;
    const auto [end, failure] = std::from_chars(first.data(), first.data() + first.size(), count);
    if (first == "-1") return Error{"the service cannot answer (-1)"};
    if (first.empty() || failure != std::errc() || end != first.data() + first.size())
        return Error{"the reply is not a row list of the data service"};
    pieces.erase(pieces.begin());
    if (pieces.size() == count + 1 && pieces.back().empty()) pieces.pop_back();
    if (pieces.size() != count)
        return Error{"the reply names " + std::to_string(count) + " rows but holds " +
                     std::to_string(pieces.size())};
    return pieces;
}

}  // namespace nwb::remote
