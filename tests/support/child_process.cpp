/*
 * Starts a program with one socket as its standard input and output, and exchanges lines with it.
 * Bytes that arrive gather in `Unread_`, from which `ReadLine` cuts one line at a time and
 * `ReadToEnd` takes what is left. `Wait` collects the exit status once and keeps it, and from then
 * on `Signal` does nothing.
 */
#include "support/child_process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace {

// Limits each single `recv`, not a whole line, so a program that keeps sending parts of a line is
// not cut off.
constexpr timeval Patience{.tv_sec = 300, .tv_usec = 0};

} // namespace

std::string ProgramPath(std::string_view name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command, Errors errors)
{
    // A socket rather than pipes, because writing to a child that has died must not raise SIGPIPE.
    int ends[2];
    // Close-on-exec keeps both ends out of the child. The copies that `adddup2` makes do not have
    // the flag, so only the standard streams remain there.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    Socket_ = ends[0];
    ::setsockopt(Socket_, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (errors == Errors::Capture)
        ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);

    // These point into the strings of `command`, which must stay unchanged until the spawn. The
    // list has to end with a null.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int failure = ::posix_spawnp(&Id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // The destructor does not run when a constructor throws, so the socket is closed here. The
    // error is the return value, not `errno`.
    if (failure != 0) {
        ::close(Socket_);
        throw std::system_error(failure, std::generic_category(), command[0]);
    }
}

ChildProcess::~ChildProcess()
{
    Signal(SIGKILL);
    Wait();
    ::close(Socket_);
}

void ChildProcess::WriteLine(std::string_view line) const
{
    const std::string bytes = std::string(line) + '\n';
    if (::send(Socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0)
        throw std::system_error(errno, std::generic_category(), "The program takes no more input");
}

std::optional<std::string> ChildProcess::ReadLine()
{
    while (Unread_.find('\n') == std::string::npos) {
        char buffer[65536];
        const ssize_t count = ::recv(Socket_, buffer, sizeof buffer, 0);
        // This is how the receive timeout shows itself.
        if (count < 0 && errno == EAGAIN)
            throw std::runtime_error("The program does not answer");
        if (count > 0)
            Unread_.append(buffer, static_cast<size_t>(count));
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    // From "ab\ncd" this returns "ab" and erases three characters, so "cd" waits for the next
    // call.
    std::string line = Unread_.substr(0, Unread_.find('\n'));
    Unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadToEnd()
{
    std::string text;
    while (const std::optional<std::string> line = ReadLine())
        text += *line + '\n';
    return text + std::exchange(Unread_, {});
}

void ChildProcess::Signal(int number) const
{
    // Once the child has been waited for, its id may belong to another process.
    if (!Status_)
        ::kill(Id_, number);
}

int ChildProcess::Wait()
{
    if (!Status_) {
        ::shutdown(Socket_, SHUT_WR);
        int status = 0;
        ::waitpid(Id_, &status, 0);
        // A program killed by SIGKILL, signal 9, gives 137.
        Status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *Status_;
}
