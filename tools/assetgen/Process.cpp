/*
 * Starts a program with its standard input and output tied to /dev/null, collects its standard
 * error through a pipe and turns the outcome into one message. The order matters: spawn, close the
 * parent's write end, read to the end, then wait.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    ssize_t got;
    // A read interrupted by a signal is tried again.
    while ((got = read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0) text.append(buffer, size_t(got));
    return text;
}

}  // namespace

std::string runProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return "no program given";
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int errPipe[2];
    // Close-on-exec drops the raw pipe ends in the child, while the duplicate made as its standard
    // error stays open.
    if (pipe2(errPipe, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open in the parent, readAll would never see end of file.
    close(errPipe[1]);
    if (spawned != 0) {
        close(errPipe[0]);
        return argv[0] + ": " + std::strerror(spawned);
    }
    // Reading comes before waitpid because a child facing a full pipe would block and never exit.
    std::string errors = readAll(errPipe[0]);
    close(errPipe[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    std::string what = argv[0] + (WIFEXITED(status) ? " exited with " + std::to_string(WEXITSTATUS(status))
                                                    : std::string(" was killed"));
    if (!errors.empty()) what += ": " + errors.substr(0, 400);
    return what;
}
