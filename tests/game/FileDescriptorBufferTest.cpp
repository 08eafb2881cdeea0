/*
 * Checks FileDescriptorBuffer through LineReader: a directory descriptor fails with a ReadFailure
 * that carries its errno and text, a byte limit stops reading with cut() telling whether bytes
 * remained, and an empty non-blocking pipe is waited on. Fd closes each descriptor when its scope
 * ends.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/FileDescriptorBuffer.h"
#include "game/LineReader.h"
#include "game/ReadFailure.h"
#include "tests/support/WorkDir.h"

namespace {

// A descriptor closed when the test is done with it.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0)
            close(fd_);
        // Setting -1 lets the destructor skip a descriptor that reset() already closed.
        fd_ = -1;
    }

private:
    int fd_;
};

std::vector<std::string> allLines(FileDescriptorBuffer& buffer) {
    LineReader reader(buffer);
    std::vector<std::string> lines;
    while (std::optional<std::string> line = reader.readLine())
        lines.push_back(*line);
    return lines;
}

TEST(FileDescriptorBufferTest, DirectoryFailsEveryReadWithItsCause) {
    const WorkDir dir;
    const Fd directory(open(dir.path().c_str(), O_RDONLY));
    ASSERT_GE(directory.get(), 0);
    FileDescriptorBuffer buffer(directory.get());
    LineReader reader(buffer);
    // A second attempt shows that the failure repeats instead of turning into the end of the
    // input.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            reader.readLine();
            ADD_FAILURE() << "a directory was read";
        } catch (const ReadFailure& failure) {
            EXPECT_EQ(failure.error(), EISDIR);
            EXPECT_STREQ(failure.what(), "a directory");
        }
    }
}

struct LimitCase {
    std::uint64_t limit;
    std::vector<std::string> lines;
    bool cut;
};

TEST(FileDescriptorBufferTest, ReadsUpToItsLimitAndTellsWhetherThereWasMore) {
    const WorkDir dir;
    dir.writeBook("e4 e5\nd4 d5\n");
    // The file holds 12 bytes. With limit 11 the final newline is left out, yet "d4 d5" still
    // comes back as a line and cut() is true. With limit 8 reading stops inside the second line,
    // giving "d4". With limit 0 there are no lines at all.
    const std::vector<LimitCase> cases = {
        {FileDescriptorBuffer::kNoLimit, {"e4 e5", "d4 d5"}, false},
        {12, {"e4 e5", "d4 d5"}, false},
        {11, {"e4 e5", "d4 d5"}, true},
        {8, {"e4 e5", "d4"}, true},
        {0, {}, true},
    };
    for (const LimitCase& c : cases) {
        const Fd file(open((dir.path() / "openings.txt").c_str(), O_RDONLY));
        FileDescriptorBuffer buffer(file.get(), c.limit);
        EXPECT_EQ(allLines(buffer), c.lines) << c.limit;
        EXPECT_EQ(buffer.cut(), c.cut) << c.limit;
    }
}

// A non-blocking descriptor with nothing to read yet is waited on, not taken for a failure.
TEST(FileDescriptorBufferTest, NonBlockingInputIsWaitedFor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const Fd readEnd(fds[0]);
    Fd writeEnd(fds[1]);
    // With O_NONBLOCK set, the first reads find the pipe empty rather than blocking.
    fcntl(readEnd.get(), F_SETFL, O_NONBLOCK);
    std::thread writer([&writeEnd] {
        // The pause gives the reader time to find the pipe empty before any data arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(write(writeEnd.get(), "go\n", 3), 3);
        // Closing the write end gives the reader end of file, so allLines returns after reading
        // "go".
        writeEnd.reset();
    });
    FileDescriptorBuffer buffer(readEnd.get());
    EXPECT_EQ(allLines(buffer), std::vector<std::string>{"go"});
    writer.join();
}

}  // namespace
