/*
 * Reads a descriptor in blocks of up to 64 KiB, counting each byte against the limit. Once the
 * limit is spent it reports the end of the input and records whether more bytes were waiting.
 */
#include "game/FileDescriptorBuffer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "game/ReadFailure.h"

FileDescriptorBuffer::FileDescriptorBuffer(int fd, std::uint64_t limit) : fd_(fd), left_(limit) {}

std::streambuf::int_type FileDescriptorBuffer::underflow() {
    if (left_ == 0) {
        // Whether there was more: one byte tells.
        char probe = 0;
        // One extra byte read past the limit sets cut_, which then stays set; the end of the input
        // is reported either way.
        cut_ = cut_ || readSome(&probe, 1) > 0;
        return traits_type::eof();
    }
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), left_));
    const std::size_t got = readSome(buffer_.data(), wanted);
    if (got == 0)
        return traits_type::eof();
    left_ -= got;
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_[0]);
}

std::size_t FileDescriptorBuffer::readSome(char* into, std::size_t size) const {
    for (;;) {
        const ssize_t got = ::read(fd_, into, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            throw ReadFailure(errno);
        // A descriptor with no data yet is waited on with no timeout, and then the loop tries the
        // read again.
        pollfd ready{fd_, POLLIN, 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
            throw ReadFailure(errno);
    }
}
