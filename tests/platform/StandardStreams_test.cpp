/*
 * Tests WriteAll, ReadSome, ReadFull and OpenStream on pipes. Pipe owns both ends, opened
 * close-on-exec, and closing its writer gives the reader end of file. ReadSome and ReadFull may
 * take a stop test; when it answers true, the read returns no value with errno EINTR instead of
 * waiting.
 */
#include "platform/StandardStreams.h"
#include "platform/TemporaryFolder.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe2(m_ends.data(), O_CLOEXEC), 0); }
    ~Pipe() {
        CloseWriter();
        ::close(m_ends[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    [[nodiscard]] int Reader() const { return m_ends[0]; }
    [[nodiscard]] int Writer() const { return m_ends[1]; }
    void CloseWriter() {
        // Set to -1 on closing, so the destructor does not close it a second time.
        if (m_ends[1] >= 0) {
            ::close(std::exchange(m_ends[1], -1));
        }
    }

private:
    std::array<int, 2> m_ends{-1, -1};
};

// In small reads, so that the text takes many.
std::string ReadToEnd(int fd) {
    std::string text;
    // Seven bytes per read, so the 20,000-byte text takes at least 2858 reads.
    std::array<char, 7> buffer{};
    for (;;) {
        const std::optional<std::size_t> count = ReadSome(fd, buffer);
        // No value (an error) and 0 (end of file) both end the loop.
        if (!count || *count == 0) {
            return text;
        }
        text.append(buffer.data(), *count);
    }
}

TEST(StandardStreams, WritesEveryByteAndReadsToTheEnd) {
    std::string text(20'000, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Since 31 and 251 share no factor, every value from 0 to 250 appears, the zero byte
        // included; for example, i = 9 gives 279 % 251 = 28.
        text[i] = static_cast<char>(i * 31 % 251);
    }
    Pipe pipe;
    // WriteAll finishes before any read begins, so the whole text must fit in the pipe's buffer.
    ASSERT_TRUE(WriteAll(pipe.Writer(), text));
    pipe.CloseWriter();
    EXPECT_EQ(ReadToEnd(pipe.Reader()), text);
}

// A stop signalled just before the read began, whose interruption the read never saw: the
// read must not wait for input that is not coming (the pipe stays open and empty).
TEST(StandardStreams, AStopRequestedBeforeTheReadEndsIt) {
    Pipe pipe;
    std::array<char, 4> buffer{};
    EXPECT_EQ(ReadSome(pipe.Reader(), buffer, [] { return true; }), std::nullopt);
    EXPECT_EQ(errno, EINTR);
}

TEST(StandardStreams, AReadThatMayBeStoppedStillReadsWhatComes) {
    Pipe pipe;
    ASSERT_TRUE(WriteAll(pipe.Writer(), "abc"));
    std::array<char, 4> buffer{};
    EXPECT_EQ(ReadSome(pipe.Reader(), buffer, [] { return false; }), std::optional<std::size_t>(3));
}

TEST(StandardStreams, AFailedCallLeavesItsReason) {
    std::array<char, 1> buffer{};
    errno = 0;
    EXPECT_EQ(ReadSome(-1, buffer), std::nullopt);
    EXPECT_EQ(errno, EBADF);
    errno = 0;
    EXPECT_FALSE(WriteAll(-1, "x"));
    EXPECT_EQ(errno, EBADF);
}

// The shell's <(...) names a pipe, and a password file may be one.
TEST(StandardStreams, OpensAPipeByItsName) {
    Pipe pipe;
    ASSERT_TRUE(WriteAll(pipe.Writer(), "secret\n"));
    // /dev/fd/N opens another descriptor on the same pipe; once the writer is closed, the stream
    // reaches end of file.
    const FileHandle stream = OpenStream("/dev/fd/" + std::to_string(pipe.Reader()));
    pipe.CloseWriter();
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_EQ(ReadToEnd(stream.Descriptor()), "secret\n");
}

TEST(StandardStreams, AFileThatCannotBeOpenedSaysWhy) {
    const TemporaryFolder folder;
    errno = 0;
    EXPECT_FALSE(OpenStream(folder.Path("missing")).IsOpen());
    EXPECT_EQ(errno, ENOENT);
}

TEST(StandardStreams, ReadFullFillsFromAStreamInPieces) {
    Pipe pipe;
    ASSERT_TRUE(WriteAll(pipe.Writer(), "abc"));
    ASSERT_TRUE(WriteAll(pipe.Writer(), "defg"));
    pipe.CloseWriter();
    std::array<std::uint8_t, 5> first{};
    // The five bytes come from both writes; the next call gets the 2 that are left, f and g, and
    // the one after that gets 0 at end of file.
    EXPECT_EQ(ReadFull(pipe.Reader(), first), 5u);
    std::array<std::uint8_t, 5> rest{};
    EXPECT_EQ(ReadFull(pipe.Reader(), rest), 2u);
    EXPECT_EQ(rest[1], 'g');
    EXPECT_EQ(ReadFull(pipe.Reader(), rest), 0u);
}

// The writer stays open: without the stop this read would wait for ever.
TEST(StandardStreams, ReadFullEndsAWaitWhenStopped) {
    Pipe pipe;
    ASSERT_TRUE(WriteAll(pipe.Writer(), "abc"));
    std::array<std::uint8_t, 5> buffer{};
    // Only 3 of the 5 bytes are there, so the stop ends the wait and no count is given.
    EXPECT_FALSE(ReadFull(pipe.Reader(), buffer, [] { return true; }).has_value());
    EXPECT_EQ(errno, EINTR);
}

} // namespace
