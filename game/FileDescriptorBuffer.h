#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <streambuf>

// A stream buffer that reads a file descriptor with read(2). Unlike the standard streams,
// which turn a failed read into the end of the input, it throws ReadFailure when a read fails,
// and keeps no state that a failure spoils: the next read tries again. It hands on what each
// read returns at once, so a line is there as soon as it arrives on a pipe.
class FileDescriptorBuffer : public std::streambuf {
public:
    static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

    // Reads `fd`, which it does not own, up to `limit` bytes; past them the input ends.
    explicit FileDescriptorBuffer(int fd, std::uint64_t limit = kNoLimit);

    FileDescriptorBuffer(const FileDescriptorBuffer&) = delete;
    FileDescriptorBuffer& operator=(const FileDescriptorBuffer&) = delete;

    // Whether the input held more than `limit` bytes; known once the limit was reached.
    [[nodiscard]] bool cut() const { return cut_; }

protected:
    int_type underflow() override;

private:
    // One read(2) into `into`: retried when a signal interrupts it, and waited for when the
    // descriptor is non-blocking and has nothing yet. 0 at the end of the input.
    std::size_t readSome(char* into, std::size_t size) const;

    int fd_;
    std::uint64_t left_;
    bool cut_ = false;
    std::array<char, 1 << 16> buffer_{};
};
