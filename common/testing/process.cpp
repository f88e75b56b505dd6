#include "process.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/textfile.h"

extern char** environ;

namespace testing_support {
namespace {

// A temporary file that collects one output stream of the child.
class Capture {
public:
    Capture() : path_(std::string(P_tmpdir) + "/suite-run-XXXXXX"), fd_(::mkstemp(path_.data())) {}
    ~Capture()
    {
        if (fd_ >= 0)
            ::close(fd_);
        ::unlink(path_.c_str());
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    int fd() const { return fd_; }
    std::string content() const
    {
        std::string bytes;
        common::readWholeFile(path_, bytes);
        return bytes;
    }

private:
    std::string path_;
    int fd_;
};

}  // namespace

ProgramRun runProgram(const std::string& path, const std::vector<std::string>& arguments)
{
    Capture out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd(), 2);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = out.content();
    run.err = err.content();
    return run;
}

}  // namespace testing_support
