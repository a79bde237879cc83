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

Status RemoteService::connectService(std::string_view baseAddress, std::string_view scriptName,
                                     ClockTicker* ticker) {
    setServiceAddress(baseAddress, scriptName);
    if (auto first = serverTime(); !first) return first.failure();
    if (ticker && !ticker->start([this] { m_clock.tick(); }))
        return Error{"the service clock cannot be started"};
    auto second = serverTime();
    m_clock.set(parseServerTime(second ? second.value() : std::string()));
    return {};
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
        if (!scrambled)
            return Error{"the data service cannot be asked for this: " + scrambled.error(),
                         ErrorKind::InvalidInput};
        body += "&SQL=" + scrambled.value();
    }
    return body;
}

Result<std::string> RemoteService::post(std::string_view body) {
    if (m_baseAddress.empty()) return Error{"no service address is set"};
    if (body.size() > kMaxRequestBodyBytes)
        return Error{"the request is too large for the data service", ErrorKind::InvalidInput};
    auto reply = m_http.servicePost(requestAddress(), body);
    if (!reply) return reply.failure();
    if (reply.value().empty()) return Error{"the data service gave an empty reply", ErrorKind::BadReply};
    if (startsWithMinusOne(reply.value()))
        return Error{"the data service cannot answer (-1)", ErrorKind::BadReply};
    return gbkToUtf8(reply.value());  // the service writes GBK
}

Result<std::string> RemoteService::selectReply(std::string_view table, std::string_view field,
                                               std::string_view condition) {
    const std::string statement = buildSelect(table, field, condition);
    if (charCount(statement) > kMaxStatementChars)
        return Error{"the statement is longer than " + std::to_string(kMaxStatementChars) + " characters",
                     ErrorKind::InvalidInput};
    auto body = requestBody(RequestKind::Select, statement);
    if (!body) return body.failure();
    return post(body.value());
}

Result<std::vector<std::string>> RemoteService::remoteRows(std::string_view table, std::string_view field,
                                                           std::string_view condition) {
    auto reply = selectReply(table, field, condition);
    if (!reply) return reply.failure();
    return countedReplyValues(reply.value());
}

Result<std::string> RemoteService::remoteValue(std::string_view table, std::string_view field,
                                               std::string_view condition, std::string_view separator) {
    auto reply = selectReply(table, field, condition);
    if (!reply) return reply.failure();
    const std::vector<std::string> pieces = replyPieces(reply.value(), separator);
    return pieces.size() < 2 ? std::string() : pieces[1];
}

Result<std::string> RemoteService::serverTime() {
    auto body = requestBody(RequestKind::ServerTime);
    if (!body) return body.failure();
    return post(body.value());
}

UpdateCheck RemoteService::checkForUpdate(std::string_view ownTail) {
    UpdateCheck check;
    auto latest = remoteValue("sys", "zhuangtai", "gongneng='gonggao3'");
    if (!latest || latest.value().empty()) return check;
    check.latestVersion = std::move(latest).value();
    check.state = check.latestVersion == ownTail ? UpdateState::UpToDate : UpdateState::NewerExists;
    return check;
}

Result<std::string> RemoteService::downloadPage() {
    return remoteValue("sys", "zhuangtai", "gongneng='gonggao4'");
}

}  // namespace nwb::remote
