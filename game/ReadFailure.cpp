/*
 * Builds a ReadFailure from a read's error number, whose text causeOf picks from a short list of
 * known causes.
 */
#include "game/ReadFailure.h"

#include <cerrno>
#include <string>

namespace {

std::string causeOf(int error) {
    switch (error) {
        case EISDIR:
            return "a directory";
        case EIO:
            return "an input/output fault";
        case EBADF:
            return "not open for reading";
        case EINVAL:
            return "not readable";
        case ENOMEM:
            return "out of memory";
        default:
            // An unlisted number is shown as itself, so every failure still has a text.
            return "read error number " + std::to_string(error);
    }
}

}  // namespace

ReadFailure::ReadFailure(int error) : Failure(causeOf(error)), error_(error) {}
