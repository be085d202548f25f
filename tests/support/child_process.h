// A program that a test runs and talks to, a line at a time.

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One of the project's programs, which lie beside the test's own.
std::string ProgramPath(std::string_view name);

/// It is killed with its owner, unless it has ended.
class ChildProcess {
public:
    enum class Errors { Inherit, Capture };

    /// `command` is the program and its arguments. With `Errors::Capture`, standard error is read with standard output.
    explicit ChildProcess(std::vector<std::string> command, Errors errors = Errors::Inherit);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(std::string_view line) const;
    /// None at the end of its output. Throws when it says nothing for minutes.
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();

    pid_t Id() const { return Id_; }
    void Signal(int number) const;
    /// Ends its input and waits. Answers its exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    pid_t Id_ = 0;
    int Socket_ = -1;
    std::string Unread_;
    std::optional<int> Status_;
};
