#pragma once

#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The engine program running as a child process in a given working directory, its standard
// input, output and error connected to this process by pipes. Used by the transcript tests.
class EngineProcess {
public:
    // With `input`, the engine's standard input is that file (a directory too), opened for
    // reading, instead of a pipe; send() then has nowhere to write.
    EngineProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::filesystem::path& workDir,
                  const std::optional<std::filesystem::path>& input = std::nullopt);
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // Writes the bytes to the engine's input, reading its output meanwhile so that neither
    // side can block the other.
    void send(std::string_view bytes);
    // The next line of the engine's output without its "\n"; nothing when the output ends or
    // no line comes within the timeout.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    void signal(int sig) const;
    // Ends the engine's input.
    void closeInput();
    // Waits for the engine to end, reading all it still writes. Returns its exit status, or
    // nothing when it did not end in time (it is killed then) or ended by a signal.
    std::optional<int> finish(std::chrono::milliseconds timeout);

    // What the engine has written so far and nobody has read as lines.
    [[nodiscard]] const std::string& unreadOutput() const { return out_; }
    [[nodiscard]] const std::string& errorOutput() const { return err_; }
    [[nodiscard]] pid_t pid() const { return pid_; }
    // Whether the engine's output has ended: it closed it, or it ended.
    [[nodiscard]] bool outputClosed() const { return outFd_ < 0; }

private:
    // Waits for output at most `timeout` and appends what comes; false when nothing came.
    bool pump(std::chrono::milliseconds timeout, int writeFd = -1);

    pid_t pid_ = -1;
    int inFd_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::optional<int> status_;
};
