// nwb scramble, remote and serve, run as the real programs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "knowledge/gbk_codec.h"
#include "remote/scrambler.h"
#include "tests/nwb_process.h"
#include "tests/remote/library_fixture.h"
#include "tests/remote/raw_http_server.h"

namespace nwb::test {
namespace {

// `nwb serve` in the background until the object goes; its first line names the address.
class ServeProcess {
public:
    explicit ServeProcess(const std::filesystem::path& library, const std::filesystem::path& dataFolder) {
        int out[2];
        if (::pipe(out) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            const std::string program = std::string(NWB_BINARY_DIR) + "/nwb";
            ::execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "serve", "--port",
                    "0", "--library", library.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* stream = ::fdopen(out[0], "r");
        char line[512] = {};
        if (std::fgets(line, sizeof line, stream)) m_firstLine = line;
        m_stream = stream;
    }
    ~ServeProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_stream) std::fclose(m_stream);
    }
    // "127.0.0.1:PORT" from "serving http://127.0.0.1:PORT/shujuku/namedata.asp from …".
    std::string host() const {
        const std::size_t from = m_firstLine.find("http://");
        if (from == std::string::npos) return {};
        const std::size_t to = m_firstLine.find("/shujuku/", from);
        return m_firstLine.substr(from + 7, to - from - 7);
    }
    const std::string& firstLine() const { return m_firstLine; }

private:
    pid_t m_pid = -1;
    FILE* m_stream = nullptr;
    std::string m_firstLine;
};

TEST(RemoteCommands, ScrambleWritesTheSignedNumbers) {
    TemporaryFolder folder;
    const NwbRun run = runNwb("--data-dir '" + folder.path().string() + "' scramble 2 --key 07,0,0,0,0,0");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, std::to_string('2' ^ 7) + "A\n");
    const NwbRun bad = runNwb("--data-dir '" + folder.path().string() + "' scramble 2 --key 1,2");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("scrambler key"), std::string::npos) << bad.err;
}

TEST(RemoteCommands, SelectAgainstTheServedLibraryAndOffline) {
    TemporaryFolder folder;
    const auto library = folder.path() / "library.db";
    writeLibraryFixture(library);
    ServeProcess serve(library, folder.path());
    ASSERT_FALSE(serve.host().empty()) << serve.firstLine();
    const std::string common = "--data-dir '" + folder.path().string() + "' ";

    const NwbRun time = runNwb(common + "remote time --host " + serve.host() + " --json");
    EXPECT_EQ(time.exitCode, 0) << time.err;
    ASSERT_EQ(time.lines.size(), 1u);
    EXPECT_EQ(time.lines[0]["timeOfDay"].get<std::string>().size(), 8u);

    const NwbRun poets = runNwb(common + "remote select zuo zuo ' n_id=6' --host " + serve.host());
    EXPECT_EQ(poets.exitCode, 0) << poets.err;
    EXPECT_EQ(poets.out, "李白\n杜甫\n");
    const NwbRun offline =
        runNwb(common + "remote select zuo zuo ' n_id=6' --library '" + library.string() + "'");
    EXPECT_EQ(offline.out, poets.out);

    for (const std::string& where : {" --host " + serve.host(), " --library '" + library.string() + "'"}) {
        const NwbRun refused = runNwb(common + "remote select zuo zuo 'n_id=6; drop table zuo'" + where);
        EXPECT_NE(refused.exitCode, 0) << where;
        EXPECT_NE(refused.err.find("refused"), std::string::npos) << refused.err;
    }
    const NwbRun unreachable = runNwb(common + "remote time --host 127.0.0.1:1");
    EXPECT_NE(unreachable.exitCode, 0);
    EXPECT_NE(unreachable.err.find("did not answer"), std::string::npos) << unreachable.err;
}

// Replies that are not the service's protocol are errors with their reason, never an answer, and
// no control character of a reply reaches the terminal.
TEST(RemoteCommands, ErrorRepliesFailAndControlCodesAreReplaced) {
    const std::string separator = utf8ToGbk("々☆").value();  // the service writes GBK
    TemporaryFolder folder;
    const std::string common = "--data-dir '" + folder.path().string() + "' ";
    const struct {
        std::string reply;
        std::string command;
        std::string inErr;
    } failures[] = {
        {httpReply("<html><h1>500</h1></html>", "500 Internal Server Error"), "remote time", "500"},
        {httpReply("<html>not found</html>", "404 Not Found"), "remote select zuo zuo ''", "404"},
        {httpReply("-1"), "remote select zuo zuo ''", "-1"},
        {httpReply("", "302 Found", "Location: file:///etc/passwd\r\n"), "remote select zuo zuo ''",
         "file:///etc/passwd"},
        {httpReply("<html>hello</html>"), "remote time", "no time"},
        {httpReply("<html>hello 12:00:00</html>"), "remote select zuo zuo ''", "not a row list"},
        {httpReply("3" + separator + "a 12:00:00"), "remote select zuo zuo ''", "3 rows but holds 1"},
    };
    for (const auto& c : failures) {
        RawHttpServer site(c.reply);
        const NwbRun run = runNwb(common + c.command + " --host 127.0.0.1:" + std::to_string(site.port()));
        EXPECT_EQ(run.exitCode, 1) << c.command << " / " << c.reply;
        EXPECT_NE(run.err.find(c.inErr), std::string::npos) << c.reply << ": " << run.err;
    }

    const std::string hostile = "\x1b]0;title\x07 9:05:00\r\x1b[2J" + separator + "\x1b[31mred\n";
    RawHttpServer site(httpReply("1" + separator + hostile));
    const std::string host = " --host 127.0.0.1:" + std::to_string(site.port());
    for (const std::string command : {"remote time", "remote select zuo zuo ''"}) {
        const NwbRun run = runNwb(common + command + host);
        EXPECT_EQ(run.exitCode, command == "remote time" ? 0 : 1) << command << ": " << run.err;
        for (const std::string& shown : {run.out, run.err})
            EXPECT_EQ(shown.find_first_of("\x1b\x07\r"), std::string::npos) << command << ": " << shown;
    }

    const auto library = folder.path() / "library.db";
    writeLibraryFixture(library);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(library.c_str(), &db), SQLITE_OK);
    sqlite3_exec(
        db,
        "UPDATE zuo SET zuo = char(27) || ']0;x' || char(7) || '李白' || char(13) WHERE zuo = '李白';"
        "UPDATE poem SET title = title || char(27) || '[2J', content = char(155) || '2J' || content "
        "WHERE title = '静夜思'",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string fromLibrary = " --library '" + library.string() + "'";
    for (const std::string command :
         {"poets 6", "poem 静夜思", "titles 6 1", "remote select zuo zuo ' n_id=6'"}) {
        const NwbRun run = runNwb(common + command + fromLibrary);
        EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err;
        EXPECT_NE(run.out.find("?"), std::string::npos) << command << ": " << run.out;
        EXPECT_EQ(run.out.find_first_of("\x1b\x07\r"), std::string::npos) << command << ": " << run.out;
        EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos) << command << ": " << run.out;
    }
}

}  // namespace
}  // namespace nwb::test
