/*
 * Runs a child process to completion, optionally capturing its output through a pipe. Arguments
 * and redirections are prepared first, then the child is spawned, its pipe drained and its status
 * collected. Draining comes before waiting, since a child stuck on a full pipe would never exit.
 */
#include "bench/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Reads the pipe to its end, so that a child writing more than the pipe holds never blocks.
void drain(int fd, std::string *output)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        output->append(buffer, static_cast<size_t>(count));
    }
}

} // namespace

int runProgram(const std::string &path, const std::vector<std::string> &arguments,
               std::string *output)
{
    std::vector<char *> argv;
    // These pointers borrow the callers' strings, which outlive the spawn call; the list must end
    // in a null pointer.
    argv.push_back(const_cast<char *>(path.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0)
        return -1;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        // The actions run in the child in this order: the write end must become standard output
        // before it is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(),
                                       environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        // While the parent holds this write end, drain() would never see end of file.
        close(pipeEnds[1]);
        if (spawnError == 0)
            drain(pipeEnds[0], output);
        close(pipeEnds[0]);
    }
    if (spawnError != 0)
        return -1;

    int status = 0;
    // A child killed by a signal gives -1, whereas exit(2) gives 2.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
