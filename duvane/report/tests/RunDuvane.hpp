#pragma once
// The command-line program run as a user runs it, its output into a log file.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace reporttest {

// Runs Duvane with arguments; output into log; env entries replace the process's (an empty value
// removes the variable). The program's exit code, -1 when it did not exit.
inline int duvane(const std::vector<std::string>& args, const std::string& log,
                  const std::vector<std::pair<std::string, std::string>>& env = {})
{
    const std::string program = std::string(DUVANE_BINARY_DIR) + "/bin/Duvane";
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<char*> argv;
        std::string name = program;
        argv.push_back(name.data());
        std::vector<std::string> copies = args;
        for (auto& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 1);
        for (const auto& entry : env)
            if (entry.second.empty()) unsetenv(entry.first.c_str());
            else setenv(entry.first.c_str(), entry.second.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace reporttest
