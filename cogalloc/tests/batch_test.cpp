// The program itself, run the way a user runs its batch mode.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "cogalloc/batch.h"
#include "common/testing/process.h"

extern char** environ;

using testing_support::runProgram;

namespace {

const std::string kHead = "齿轮传动级数 1\r\n总传动比 3\r\n第一级模数Mn= 2\r\n第一级中心距a= 100\r\n";

}  // namespace

TEST(CogallocProgram, BatchModePrintsWhatTheRunAppends)
{
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100"},
         kHead + " 71 /  24           2.95833333333333\r\n 72 /  24           3\r\n"
                 " 73 /  24           3.04166666666667\r\n"},
        // A typed total is met exactly unless a tooth deviation is given as well.
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100", "--sum", "1=96"},
         kHead + " 72 /  24           3\r\n"},
        {{"--batch", "--sum", "1=96", "--tooth-dev", "1", "--stages", "1", "--ratio", "3", "--stage", "2,100"},
         kHead + " 71 /  24           2.95833333333333\r\n 72 /  24           3\r\n"
                 " 73 /  24           3.04166666666667\r\n"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100", "--error", "0.005", "--zmin", "25"}, kHead},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100", "--band", "0.01", "--error", "0.01"},
         kHead + " 72 /  24           3\r\n"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(COGALLOC_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CogallocProgram, BatchModeTakesTheStagesInOrderAndTheTypedRatios)
{
    const auto run = runProgram(COGALLOC_PROGRAM, {"--batch", "--stages", "2", "--ratio", "9", "--stage", "2,100",
                                                   "--stage", "2.5,120", "--stage-ratio", "1=4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("齿轮传动级数 2\r\n总传动比 9\r\n"
                           "第一级模数Mn= 2     第一级中心距a= 100     第二级模数Mn= 2.5     第二级中心距a= 120\r\n"),
              0u);
    // Stage 1 is searched around 4 rather than 3: pinions 17 to 22 instead of 21 to 27.
    EXPECT_EQ(run.out.find(" 72 /  24 X "), std::string::npos);
    EXPECT_NE(run.out.find(" 78 /  17 X "), std::string::npos);
}

TEST(CogallocProgram, BatchModeRefusesWithTheWindowsMessages)
{
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* err;
    } cases[] = {
        {{"--batch", "--stages", "5", "--ratio", "3", "--stage", "2,100"}, 2, "传动级数必须是1到4之间的整数！\n"},
        {{"--batch", "--stages", "1", "--ratio", "0", "--stage", "2,100"}, 2, "总传动比必须大于0！\n"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "0,100"}, 2, "第1级齿轮模数必须大于0！\n"},
        {{"--batch", "--stages", "1", "--ratio", "1e-400", "--stage", "2,100"}, 2, "总传动比必须大于0！\n"},
        {{"--batch", "--stages", "2", "--ratio", "3", "--stage", "2,100"}, 2, "--stage 应给出 2 次, 每级一次\n"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100", "--sum", "2=90"},
         2,
         "--sum 2: 传动只有 1 级\n"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(COGALLOC_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CogallocProgram, AValueThatIsNotAPlainNumberIsNamedBeforeTheUsage)
{
    const struct {
        std::vector<std::string> arguments;
        const char* firstLine;
    } cases[] = {
        {{"--batch", "--stages", "nan", "--ratio", "3", "--stage", "2,100"},
         "--stages 应为一个十进制数 (如 12、-0.5 或 2.5e3), “nan”不是"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,abc"},
         "--stage 的中心距 应为一个十进制数 (如 12、-0.5 或 2.5e3), “abc”不是"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", ",100"}, "--stage 的模数 是空的: 应为一个十进制数"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100", "--zmin", "x"},
         "--zmin 应为一个十进制数 (如 12、-0.5 或 2.5e3), “x”不是"},
        {{"--batch", "--stages", "1", "--ratio", "3", "--stage", "2,100", "--sum", "1=0x60"},
         "--sum 1 应为一个十进制数 (如 12、-0.5 或 2.5e3), “0x60”不是"},
        {{"--batch", "--stages", "2", "--ratio", "3", "--stage", "2,100", "--stage", "2,100", "--stage-ratio", "1=inf"},
         "--stage-ratio 1 应为一个十进制数 (如 12、-0.5 或 2.5e3), “inf”不是"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(COGALLOC_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.firstLine;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
        EXPECT_NE(run.err.find("cogalloc --batch --stages N"), std::string::npos);
    }
}

TEST(CogallocProgram, AnOptionLineNotUnderstoodShowsTheUsage)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--batch", "--ratio", "3"},
                                                      {"--batch", "--stages", "1", "--ratio", "3", "--x", "1"},
                                                      {"--batch", "--stages", "1", "--ratio"},
                                                      {"--batch", "--stages", "1", "--ratio", "3", "--sum", "96"}}) {
        const auto run = runProgram(COGALLOC_PROGRAM, arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cogalloc --batch --stages N"), std::string::npos);
    }
    const auto help = runProgram(COGALLOC_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--stage-ratio K=R"), std::string::npos);
}

TEST(CogallocProgram, BatchModeEndsAtOnceAndQuietlyWhenItsReaderHasHadEnough)
{
    // A run of millions of lines whose reader takes the first few and closes the pipe, as
    // `cogalloc --batch ... | head -5` does.
    const std::vector<std::string> arguments = {COGALLOC_PROGRAM, "--batch", "--stages", "4",     "--ratio", "200",
                                                "--stage",        "1,350",   "--stage",  "1,350", "--stage", "1,350",
                                                "--stage",        "1,350"};
    int out[2], err[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    ASSERT_EQ(spawned, 0);

    std::string head;
    char buffer[4096];
    while (head.size() < 1000) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        head.append(buffer, static_cast<size_t>(got));
    }
    ::close(out[0]);
    EXPECT_EQ(head.rfind("齿轮传动级数 4\r\n总传动比 200\r\n", 0), 0u);

    // Generous: the search alone would take many seconds, writing it out far longer.
    int status = 0;
    pid_t ended = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program went on after its reader closed the pipe";
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    std::string messages;
    for (ssize_t got; (got = ::read(err[0], buffer, sizeof buffer)) > 0;)
        messages.append(buffer, static_cast<size_t>(got));
    ::close(err[0]);
    EXPECT_EQ(messages, "");
}

TEST(CogallocBatch, AnOutputThatFailsOtherwiseIsNotASuccess)
{
    // Takes `room` bytes, then fails as a full disk does.
    struct FullDisk : std::streambuf {
        int overflow(int c) override
        {
            if (room == 0) {
                errno = ENOSPC;
                return traits_type::eof();
            }
            --room;
            return c;
        }
        size_t room = 100;
    } disk;
    std::ostream out(&disk);
    std::ostringstream err;
    const int status = cogalloc::runBatch({"--stages", "1", "--ratio", "3", "--stage", "2,100"}, out, err);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(err.str(), "无法写出报告！\n");
}
