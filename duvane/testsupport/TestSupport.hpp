#pragma once
// Helpers shared by the test programs: scratch directories, console capture, running programs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace testsupport {

// A fresh directory below $TMPDIR (or /tmp), removed with everything in it on destruction.
class ScratchDir
{
public:
    explicit ScratchDir(const std::string& tag = "duvane-test")
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + tag + "-XXXXXX";
        char* made = mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = made;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Redirects std::cout into a string for the lifetime of the object.
class CoutCapture
{
public:
    CoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(old_); }
    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void write_file(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Runs a shell command line (tests only) and returns its exit status and standard output.
inline int run_command(const std::string& command, std::string* output = nullptr)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Quotes a word for a POSIX shell.
inline std::string shell_quote(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A live process of that name working below dir (other tests may run the same program meanwhile).
inline bool programRunning(const std::string& name, const std::string& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string comm = read_file(entry.path().string() + "/comm");
        const std::string stat = read_file(entry.path().string() + "/stat");
        if (comm != name + "\n" || stat.find(") Z") != std::string::npos) continue;
        std::error_code ec;
        const std::string cwd = std::filesystem::read_symlink(entry.path() / "cwd", ec).string();
        if (!ec && cwd.rfind(dir, 0) == 0) return true;
    }
    return false;
}

}  // namespace testsupport
