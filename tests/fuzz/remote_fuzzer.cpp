// Feeds arbitrary bytes to the readers of what the data service and outside pages send, and of
// what reaches the service: the first byte picks the reader (select statements, select replies,
// text extraction, the scrambler's decoder, the service's request reader, server times).
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "knowledge/gbk_codec.h"
#include "knowledge/utf8.h"
#include "remote/scrambler.h"
#include "remote/select_reply.h"
#include "remote/select_statement.h"
#include "remote/server_clock.h"
#include "remote/text_extraction.h"
#include "server/library_answerer.h"
#include "server/reference_server.h"

namespace {

// A small library in a folder of its own, made once per process.
nwb::server::LibraryAnswerer& library() {
    static std::unique_ptr<nwb::server::LibraryAnswerer> answerer = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "nwb-remote-fuzz-XXXXXX").string();
        const std::filesystem::path file = std::filesystem::path(::mkdtemp(folder.data())) / "library.db";
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE zuo (zuo TEXT, z_id INTEGER, n_id INTEGER);"
                     "INSERT INTO zuo VALUES ('李白', 1, 6), ('杜甫', 2, 6), ('李々☆白', 3, 6);"
                     "CREATE TABLE poem (id1 INTEGER, id2 INTEGER, title TEXT, content TEXT);"
                     "INSERT INTO poem VALUES (6, 1, '静夜思', '床前明月光，疑是地上霜。<br>');"
                     "CREATE TABLE sys (gongneng TEXT, zhuangtai TEXT);"
                     "INSERT INTO sys VALUES ('gonggao3', '1.0');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return std::move(nwb::server::LibraryAnswerer::open(file)).value();
    }();
    return *answerer;
}

const nwb::remote::ScramblerKey& key() {
    static const nwb::remote::ScramblerKey parsed =
        nwb::remote::parseScramblerKey(nwb::remote::kBuiltInScramblerKey).value();
    return parsed;
}

bool isPlainAscii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == '<' || c == '>') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using namespace nwb::remote;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t third = input.size() / 3;
    switch (data[0] % 6) {
        case 0: {
            auto statement = parseSelect(input);
            if (statement && selectSql(statement.value()).empty()) __builtin_trap();
            break;
        }
        case 1: {
            (void)replyValues(input, replySeparator());
            (void)countedReplyValues(input);
            // Whatever UTF-8 text the values hold, a reply written of them gives them back one for
            // one.
            if (!nwb::isValidUtf8(input)) break;
            const std::vector<std::string> values = replyPieces(input, replySeparator());
            auto read = countedReplyValues(makeReply(std::to_string(values.size()), values));
            if (!read || read.value().size() != values.size()) __builtin_trap();
            break;
        }
        case 2: {
            const std::string_view text = input.substr(2 * third), start = input.substr(0, third),
                                   end = input.substr(third, third);
            (void)textBetween(text, start, end);
            (void)allTextsBetween(text, start, end, "<", ">");
            // Text that GBK holds (and gives back unchanged) comes back from its percent-coding.
            auto gbk = nwb::utf8ToGbk(input);
            if (gbk && nwb::gbkToUtf8(gbk.value()) == input && percentDecode(percentEncode(input)) != input)
                __builtin_trap();
            break;
        }
        case 3: {
            auto plain = unscrambleText(input, key());
            if (plain && unscrambleText(scrambleText(plain.value(), key()), key()).value() != plain.value())
                __builtin_trap();
            break;
        }
        case 4: {
            const nwb::server::ServiceReply reply = nwb::server::answerRequest(
                input, key(), library(), [] { return std::string("2013-1-5 9:05:00"); });
            if (reply.refused && !isPlainAscii(reply.body)) __builtin_trap();
            break;
        }
        case 5: {
            const int seconds = parseServerTime(input);
            if (seconds < 0 || seconds >= ServerClock::kSecondsPerDay) __builtin_trap();
            (void)holdsServerTime(input);
            break;
        }
    }
    return 0;
}
