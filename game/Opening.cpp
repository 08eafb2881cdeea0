#include "game/Opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>

#include "game/FileDescriptorBuffer.h"
#include "game/LineReader.h"
#include "game/ReadFailure.h"
#include "game/Report.h"
#include "game/SplitAtBlanks.h"

namespace {

void reportBook(const std::string& fileName, const std::string& what) {
    report("the opening book " + fileName + ' ' + what);
}

// A book that is left out, and why.
void reportUnopened(const std::string& fileName, std::string_view why) {
    reportBook(fileName, std::string(why) + "; every move comes from the search");
}

// The engine's own words for why the file did not open; never the system's text, which xboard
// may take for a failure to start the engine.
const char* whyUnopened(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "is missing";
        case EACCES:
        case EPERM:
            return "is unreadable (no permission)";
        case ELOOP:
            return "is unreadable (a loop of symbolic links)";
        default:
            return "cannot be opened";
    }
}

// Only a regular file can be a book. A directory would open and then fail at the first read,
// a FIFO would keep the engine waiting for a writer, and a device is better never opened.
bool isOtherThanRegularFile(const std::string& fileName) {
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::status(fileName, unknown).type();
    return type != std::filesystem::file_type::regular &&
           type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

// Whether the byte of the file at `offset` ends a line.
bool lineEndFollows(int fd, std::size_t offset) {
    char next = 0;
    return ::pread(fd, &next, 1, static_cast<off_t>(offset)) == 1 && (next == '\n' || next == '\r');
}

// An open file, closed when this goes.
class OpenFile {
public:
    explicit OpenFile(const std::string& fileName)
        // Non-blocking, so that a FIFO put in the file's place since it was looked at cannot
        // hold up the open; a regular file reads the same either way.
        : fd_(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] bool isRegular() const {
        struct stat status {};
        return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
    }

private:
    int fd_;
};

}  // namespace

Opening::Opening(const std::string& fileName) {
    if (isOtherThanRegularFile(fileName)) {
        reportUnopened(fileName, "is no regular file");
        return;
    }
    const OpenFile file(fileName);
    if (file.fd() < 0) {
        reportUnopened(fileName, whyUnopened(errno));
        return;
    }
    if (!file.isRegular()) {
        reportUnopened(fileName, "is no regular file");
        return;
    }
    readLines(file.fd(), fileName);
}

// A book that fails while it is read is left out whole, like one that cannot be opened: the
// game starts all the same, and xboard's next game is the engine's too.
void Opening::readLines(int fd, const std::string& fileName) {
    FileDescriptorBuffer buffer(fd, kMaxFileSize);
    LineReader reader(buffer);
    try {
        while (std::optional<std::string> line = reader.readLine())
            keep(*line);
    } catch (const ReadFailure& failure) {
        forget();
        reportUnopened(fileName, "could not be read (" + std::string(failure.what()) + ")");
        return;
    } catch (const std::bad_alloc&) {
        forget();
        reportUnopened(fileName, "could not be read (out of memory)");
        return;
    }
    if (buffer.cut()) {
        // Of a line that the cut goes through only a part was read: "Nc" of "Nc6", or "O-O"
        // of "O-O-O". A line whose end falls at the cut is whole.
        if (!reader.lastLineEnded() && !lineEndFollows(fd, kMaxFileSize))
            forgetLastLine();
        reportBook(fileName, "is larger than " + std::to_string(kMaxFileSize >> 20) +
                                 " MiB; only its whole lines within the first " +
                                 std::to_string(kMaxFileSize >> 20) + " MiB are read");
    }
}

void Opening::forget() {
    text_ = std::string();
    openings = std::vector<Line>();
}

void Opening::forgetLastLine() {
    text_.resize(openings.back().start);
    openings.pop_back();
}

void Opening::keep(std::string_view line) {
    if (line.empty() && !openings.empty())
        return;
    openings.push_back(
        {static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(line.size())});
    text_ += line;
}

std::string_view Opening::textOf(Line line) const {
    return std::string_view(text_).substr(line.start, line.size);
}

void Opening::follow(std::string_view move) {
    // A book out of play stays so: it need not follow, nor keep its text.
    if (openings.empty())
        return;
    history += move;
    history += ' ';
    ++index;
    std::erase_if(openings, [this](Line line) { return !textOf(line).starts_with(history); });
    if (openings.empty())
        forget();
}

std::optional<std::string> Opening::getNextMove() const {
    if (openings.empty())
        return std::nullopt;
    const std::vector<std::string_view> words = splitAtBlanks(textOf(openings.front()));
    // A line whose next word is missing or empty (a blank at its start or end, two blanks in a
    // row, an empty line) names no move.
    if (static_cast<std::size_t>(index) >= words.size() || words[index].empty())
        return std::nullopt;
    return std::string(words[index]);
}
