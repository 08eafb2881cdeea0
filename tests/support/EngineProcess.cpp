/*
 * Runs the engine as a child process with pipes on its standard streams and moves bytes between
 * them and two strings. The constructor forks and execs the program, keeping the write end of the
 * input pipe and the read ends of output and error. pump is the only reader: it polls both output
 * pipes at once and appends to out_ and err_, and send, readLine and finish call it while they
 * wait. finish closes the input, drains, reaps the child and sets status_, which tells the
 * destructor whether the child still needs killing.
 */
#include "tests/support/EngineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

// O_CLOEXEC keeps these descriptors from leaking into the engine beyond the three it gets through
// dup2.
Pipe makePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    return {fds[0], fds[1]};
}

void closeFd(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Appends what the descriptor holds; closes it at its end.
void drain(int& fd, std::string& into) {
    char buffer[4096];
    // A read of 0 at the end of output, or an error, closes the descriptor and sets it to -1; poll
    // then ignores it and readLine and finish treat that stream as ended.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
        into.append(buffer, static_cast<std::size_t>(got));
    } else {
        closeFd(fd);
    }
}

}  // namespace

EngineProcess::EngineProcess(const std::filesystem::path& program,
                             const std::vector<std::string>& args,
                             const std::filesystem::path& workDir,
                             const std::optional<std::filesystem::path>& input) {
    // A write to an engine that has ended must fail, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe in = makePipe();
    Pipe out = makePipe();
    Pipe err = makePipe();
    // argv points into argvText's strings, so argvText must live until execv; execv needs the
    // closing null pointer.
    std::vector<std::string> argvText{program.string()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string dir = workDir.string();
    // The file is opened before fork, so a missing file throws in the test program instead of
    // failing in the child.
    const int inputFile = input ? open(input->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (input && inputFile < 0)
        throw std::runtime_error("cannot open " + input->string());

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The engine starts with the default action for every signal it meets here.
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        // The child reports a failed chdir as exit status 126 and a failed execv as 127, which
        // finish returns.
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        // The copies made by dup2 lose close-on-exec, so standard input, output and error survive
        // execv while the pipe descriptors close.
        dup2(inputFile >= 0 ? inputFile : in.read, STDIN_FILENO);
        dup2(out.write, STDOUT_FILENO);
        dup2(err.write, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent drops the child's ends; otherwise the output pipes would never report their end
    // after the engine exits.
    close(in.read);
    close(out.write);
    close(err.write);
    inFd_ = in.write;
    // Partial writes instead of blocking, so that send() can read the engine's output meanwhile.
    fcntl(inFd_, F_SETFL, O_NONBLOCK);
    // With a file as input the pipe to the engine is closed at once; inFd_ becomes -1 and send's
    // loop writes nothing.
    if (inputFile >= 0) {
        close(inputFile);
        closeFd(inFd_);
    }
    outFd_ = out.read;
    errFd_ = err.read;
}

EngineProcess::~EngineProcess() {
    // status_ is set only by finish; a child never reaped there is killed and waited for so none
    // is left behind.
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    closeFd(inFd_);
    closeFd(outFd_);
    closeFd(errFd_);
}

bool EngineProcess::pump(std::chrono::milliseconds timeout, int writeFd) {
    // With the default writeFd of -1, poll ignores the third entry and only the outputs are
    // watched.
    pollfd fds[3] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}, {writeFd, POLLOUT, 0}};
    const int ready = poll(fds, 3, static_cast<int>(timeout.count()));
    if (ready <= 0)
        return false;
    bool gotOutput = false;
    // revents also reports a hang-up, so a closed pipe reaches drain, whose read of 0 closes it.
    if (fds[0].revents != 0) {
        drain(outFd_, out_);
        gotOutput = true;
    }
    if (fds[1].revents != 0)
        drain(errFd_, err_);
    return gotOutput || fds[2].revents != 0;
}

void EngineProcess::send(std::string_view bytes) {
    while (!bytes.empty() && inFd_ >= 0) {
        const ssize_t written = write(inFd_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN) {
            pump(std::chrono::milliseconds(100), inFd_);
        } else {
            throw std::runtime_error("the engine no longer reads its input");
        }
    }
}

std::optional<std::string> EngineProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Lines already buffered are returned without waiting; bytes after the last line end stay
        // in out_.
        const std::size_t end = out_.find('\n');
        if (end != std::string::npos) {
            std::string line = out_.substr(0, end);
            out_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (outFd_ < 0 || left.count() <= 0)
            return std::nullopt;
        pump(left);
    }
}

void EngineProcess::signal(int sig) const {
    kill(pid_, sig);
}

void EngineProcess::closeInput() {
    closeFd(inFd_);
}

std::optional<int> EngineProcess::finish(std::chrono::milliseconds timeout) {
    // The input is closed first so an engine that reads until end of input can finish.
    closeInput();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while ((outFd_ >= 0 || errFd_ >= 0) && std::chrono::steady_clock::now() < deadline) {
        pump(std::chrono::milliseconds(100));
    }
    int status = 0;
    // Output draining and this reaping loop share one deadline; the child is checked every 10 ms.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            // -1 marks the child as reaped, so the destructor does not kill it again.
            status_ = -1;
            return std::nullopt;
        }
        usleep(10000);
    }
    status_ = status;
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}
