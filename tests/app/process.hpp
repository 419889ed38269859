#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace latchwick {

/// A command line, run in the background. It is killed if it outlives this object.
class Process {
public:
    explicit Process(const std::string& command) : pid_(::fork()) {
        if (pid_ < 0) throw std::runtime_error("cannot start " + command);
        if (pid_ > 0) return;
        ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        ::_exit(127);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (pid_ > 0) end(SIGKILL);
    }

    /// Gives the exit code, or -1 for death by a signal.
    int wait() {
        int status = 0;
        ::waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int end(int signal) {
        ::kill(pid_, signal);
        return wait();
    }

    pid_t pid() const { return pid_; }

    /// A line of what the kernel says about its main thread.
    std::string status(const std::string& key) const {
        std::ifstream lines("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(key + ":\t")) return line.substr(key.size() + 2);
        }
        throw std::runtime_error("the kernel does not tell a process's " + key);
    }

private:
    pid_t pid_;
};

}  // namespace latchwick
