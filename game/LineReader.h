#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

// Reads text lines from a stream buffer. A line ends at "\n", "\r" or "\r\n"; the line end is
// not part of the line, and a last line without a line end is still a line. A "\r" ends its
// line at once: the "\n" that may follow it is swallowed when it arrives, so the reader never
// waits for a character after a line has ended.
class LineReader {
public:
    // Characters of a line beyond this many are dropped, so that a line without end cannot
    // use up the memory. No command or book line comes anywhere near it.
    static constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

    explicit LineReader(std::streambuf& source) : source_(source) {}

    // The next line, or nothing at the end of the input. Exceptions of the buffer pass
    // through; what the line held until then is kept for the next call, so a failed read
    // loses no character.
    std::optional<std::string> readLine();

    // How many bytes it has taken from the buffer in all, line ends included: a caller that
    // meets a failed read tells by it whether data came in since the one before.
    [[nodiscard]] std::uint64_t bytesTaken() const { return bytesTaken_; }

    // Whether the line last returned ended at a line end, rather than at the end of the input.
    [[nodiscard]] bool lastLineEnded() const { return lastLineEnded_; }

private:
    std::streambuf& source_;
    std::string line_;
    bool swallowLineFeed_ = false;
    std::uint64_t bytesTaken_ = 0;
    bool lastLineEnded_ = false;
};
