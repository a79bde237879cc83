// The remote data service's client.
#include "remote/remote_service.h"

#include <charconv>

#include "knowledge/gbk_codec.h"
#include "knowledge/text.h"

namespace nwb::remote {
namespace {

// True when the text starts with the integer -1 (after blanks): the service's "cannot serve".
bool startsWithMinusOne(std::string_view text) {
    const std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos) return false;
    long value = 0;
    const auto [end, failure] = std::from_chars(text.data() + from, text.data() + text.size(), value);
    return failure == std::errc() && value == -1;
}

}  // namespace

std::string versionTail(std::string_view fileVersion) {
    return std::string(fileVersion.size() <= 3 ? fileVersion : fileVersion.substr(fileVersion.size() - 3));
}

std::string_view ownFileVersion() { return NWB_FILE_VERSION; }

std::string ownVersionTail() { return versionTail(ownFileVersion()); }

RemoteService::RemoteService(HttpClient& http)
    : m_http(http), m_key(parseScramblerKey(kBuiltInScramblerKey).value()) {}

Status RemoteService::setScramblerKey(std::string_view key) {
    auto parsed = parseScramblerKey(key.empty() ? kBuiltInScramblerKey : key);
    if (!parsed) return Error{parsed.error()};
    m_key = parsed.value();
    return {};
}

std::string RemoteService::baseAddressOfHost(std::string_view host) {
    return "http://" + std::string(host) + std::string(kFolder);
}

void RemoteService::setServiceAddress(std::string_view baseAddress, std::string_view scriptName) {
    m_baseAddress = baseAddress;
    if (!m_baseAddress.empty() && m_baseAddress.back() != '/') m_baseAddress += '/';
    m_script = scriptName;
}

bool RemoteService::connectService(std::string_view baseAddress, std::string_view scriptName,
                                   ClockTicker* ticker) {
    setServiceAddress(baseAddress, scriptName);
    const std::string first = readServerTime();
    if (first.empty() || startsWithMinusOne(first)) return false;
    if (ticker && !ticker->start([this] { m_clock.tick(); })) return false;
    m_clock.set(parseServerTime(readServerTime()));
    return true;
}

std::string RemoteService::buildSelect(std::string_view table, std::string_view field,
                                       std::string_view condition) {
    std::string statement =
        "select " + std::string(field.empty() ? "*" : field) + " from " + std::string(table);
    if (!condition.empty()) statement += " where " + std::string(condition);
    return statement;
}

std::string RemoteService::requestStamp() const {
    return std::to_string(m_clock.hour()) + ":" + std::to_string(m_clock.minute()) + ":" +
           std::to_string(m_clock.second()) + "☆々☆";
}

Result<std::string> RemoteService::requestBody(RequestKind kind, std::string_view statement) const {
    const std::string kindText = std::to_string(static_cast<int>(kind));
    std::string body = "AC=" + scrambleText(kindText, m_key);
    if (kind == RequestKind::Select) {
        auto scrambled = scrambleUtf8Text(requestStamp() + std::string(statement), m_key);
        if (!scrambled) return Error{"the data service cannot be asked for this: " + scrambled.error()};
        body += "&SQL=" + scrambled.value();
    }
    return body;
}

Result<std::string> RemoteService::post(std::string_view body) {
    if (m_baseAddress.empty()) return Error{"no service address is set"};
    if (body.size() > kMaxRequestBodyBytes) return Error{"the request is too large for the data service"};
    PostOutcome outcome = m_http.post(PostProfile::Service, requestAddress(), body);
    if (outcome.end != PostEnd::Answered) return Error{std::move(outcome.error)};
    if (outcome.body.empty()) return Error{"the data service gave an empty reply"};
    if (startsWithMinusOne(outcome.body)) return Error{"the data service cannot answer (-1)"};
    return gbkToUtf8(outcome.body);  // the service writes GBK
}

Result<std::string> RemoteService::selectReply(std::string_view table, std::string_view field,
                                               std::string_view condition) {
    const std::string statement = buildSelect(table, field, condition);
    if (charCount(statement) > kMaxStatementChars)
        return Error{"the statement is longer than " + std::to_string(kMaxStatementChars) + " characters"};
    if (m_baseAddress.empty()) {
        if (!m_library) return Error{"no data service and no poem library"};
        return m_library->answer(statement);
    }
    auto body = requestBody(RequestKind::Select, statement);
    if (!body) return Error{body.error()};
    return post(body.value());
}

std::string RemoteService::remoteSelect(std::string_view table, std::string_view field,
                                        std::string_view condition) {
    auto reply = selectReply(table, field, condition);
    return reply ? std::move(reply).value() : std::string();
}

Result<std::vector<std::string>> RemoteService::remoteRows(std::string_view table, std::string_view field,
                                                           std::string_view condition) {
    auto reply = selectReply(table, field, condition);
    if (!reply) return Error{reply.error()};
    return countedReplyValues(reply.value());
}

std::string RemoteService::remoteValue(std::string_view table, std::string_view field,
                                       std::string_view condition, std::string_view separator) {
    const std::vector<std::string> pieces = replyPieces(remoteSelect(table, field, condition), separator);
    return pieces.size() < 2 ? std::string() : pieces[1];
}

Result<std::string> RemoteService::serverTime() {
    auto body = requestBody(RequestKind::ServerTime);
    if (!body) return Error{body.error()};
    return post(body.value());
}

std::string RemoteService::readServerTime() {
    auto reply = serverTime();
    return reply ? std::move(reply).value() : std::string();
}

UpdateCheck RemoteService::checkForUpdate(std::string_view ownTail) {
    UpdateCheck check;
    check.latestVersion = remoteValue("sys", "zhuangtai", "gongneng='gonggao3'");
    if (check.latestVersion.empty()) return check;
    check.state = check.latestVersion == ownTail ? UpdateState::UpToDate : UpdateState::NewerExists;
    return check;
}

std::string RemoteService::downloadPage() { return remoteValue("sys", "zhuangtai", "gongneng='gonggao4'"); }

}  // namespace nwb::remote
