/*
 * Runs a program of the suite as a child, with standard input from /dev/null and its standard
 * output and error written to temporary files, then reads them back into a ProgramRun. Capture
 * owns one such file and deletes it when destroyed, so runProgram reads the content before its
 * Captures go out of scope. transcript turns a series of runs into golden text; fileContent and
 * pdfPageCount read what a run wrote.
 */
#include "process.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/guide.h"
#include "common/textfile.h"

extern char** environ;

namespace testing_support {
namespace {

// A temporary file that collects one output stream of the child.
class Capture {
public:
    // mkstemp fills in the XXXXXX of path_ in place, so path_ has to be built first; it is
    // declared before fd_, which fixes that order.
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
        // Read by path rather than through fd_, so everything the child wrote through its own copy
        // of the descriptor is seen.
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
    // A program that reads input gets end of file at once instead of waiting.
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
    // When the spawn fails or the child ends by a signal, exitCode stays -1 and whatever was
    // captured is still returned.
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

std::string transcript(const std::string& path, const std::string& name,
                       const std::vector<std::vector<std::string>>& runs)
{
    const std::string guide = common::runningProgramGuide();
    // The guide's folder with its final slash: "/build/a/guide.html" gives "/build/a/", which
    // every stream then shows as "GUIDE/".
    const std::string folder = guide.substr(0, guide.rfind('/') + 1);
    std::string text;
    for (const std::vector<std::string>& arguments : runs) {
        text += "$ " + name;
        for (const std::string& argument : arguments)
            text += " " + argument;
        text += "\n";
        const ProgramRun run = runProgram(path, arguments);
        const auto addLines = [&](std::string stream, const char* prefix) {
            for (std::size_t at; (at = stream.find(folder)) != std::string::npos;)
                stream.replace(at, folder.size(), "GUIDE/");
            // A final newline adds no empty line and a last line without one still gets one:
            // "a\nb" and "a\nb\n" both give two lines.
            for (std::size_t start = 0; start < stream.size();) {
                const std::size_t end = stream.find('\n', start);
                text += prefix + stream.substr(start, end - start) + "\n";
                start = end == std::string::npos ? stream.size() : end + 1;
            }
        };
        addLines(run.out, "");
        addLines(run.err, "! ");
        text += "status " + std::to_string(run.exitCode) + "\n";
    }
    return text;
}

std::string fileContent(const std::string& path)
{
    std::string content;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            content.append(buffer, n);
        std::fclose(file);
    }
    return content;
}

int pdfPageCount(const std::string& pdf)
{
    const std::string page = "/Type /Page";
    int pages = 0;
    // A match counts unless the next character is "s": "/Type /Page\n" counts, "/Type /Pages" does
    // not; the search goes on from the next character.
    for (std::size_t at = pdf.find(page); at != std::string::npos; at = pdf.find(page, at + 1))
        if (pdf.compare(at + page.size(), 1, "s") != 0)
            ++pages;
    return pages;
}

}  // namespace testing_support
