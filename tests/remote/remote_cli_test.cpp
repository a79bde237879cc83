// nwb scramble, remote and serve, run as the real programs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "remote/scrambler.h"
#include "tests/nwb_process.h"
#include "tests/remote/library_fixture.h"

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

}  // namespace
}  // namespace nwb::test
