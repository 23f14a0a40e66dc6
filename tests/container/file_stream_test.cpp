// File containers on streams: encryption from a stream of unknown length gives the container
// that encryption of the same file gives; decryption to a stream writes nothing until the whole
// container is checked; spools carry containers whole.

#include "FileContainerFixture.h"
#include "container/BodyPass.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "container/SpoolTransfer.h"
#include "crypto/RandomSources.h"
#include "platform/Clock.h"
#include "platform/FileHandle.h"
#include "platform/RandomProvider.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

// The same bytes for the same request, so two containers of one content are alike.
class RepeatingProvider : public RandomProvider {
public:
    // Sets the context to 1 and always succeeds.
    std::uint32_t acquire(std::string_view, std::uint32_t, RandomContext& context) override {
        context = 1;
        return 0;
    }
    // Each byte depends only on its index and the request length, so two requests of one length
    // get identical bytes. With the pinned clock this makes containers of one content alike. For a
    // 16-byte request, byte 0 is 16 and byte 1 is 53.
    std::uint32_t generate(RandomContext, std::span<std::uint8_t> out) override {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = static_cast<std::uint8_t>(i * 37 + out.size());
        }
        return 0;
    }
    void release(RandomContext) override {}
};

// A stream over bytes in memory that brings at most `failAfter` of them before its reads fail.
class MemoryStream {
public:
    // Keeps a reference to bytes, which must outlive the stream and every reader it hands out.
    explicit MemoryStream(const Bytes& bytes, std::size_t failAfter = SIZE_MAX)
        : m_bytes(bytes), m_failAfter(failAfter) {}

    // The lambda captures this, so all readers from one stream share and advance one position.
    StreamRead Reader() {
        return [this](std::span<std::uint8_t> buffer) -> std::optional<std::size_t> {
            // Once failAfter bytes have been delivered, every read fails. Before that, a read at
            // the end of the bytes returns 0.
            if (m_next >= m_failAfter) {
                return std::nullopt;
            }
            // The smallest of the buffer's room, the bytes left and the bytes before failure. With
            // failAfter equal to kBodyChunkSize, reads stop short at that count, and the next read
            // fails.
            const std::size_t count =
                std::min({buffer.size(), m_bytes.size() - m_next, m_failAfter - m_next});
            std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_next), count,
                        buffer.begin());
            m_next += count;
            return count;
        };
    }

private:
    const Bytes& m_bytes;
    std::size_t m_failAfter;
    std::size_t m_next = 0;
};

// An unnamed scratch file in the test's folder, as a spool or an output stream.
FileHandle ScratchFile(const ContainerTestFolder& folder) {
    // O_TMPFILE opens an unnamed file in the folder, so it never shows among the folder's names
    // and goes away when its handle closes.
    return FileHandle(::open(folder.Path("").c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
}

// Reads the whole file from offset 0. A size that cannot be read gives an empty result.
Bytes Contents(FileHandle& file) {
    Bytes bytes(file.Size().value_or(0));
    EXPECT_EQ(file.ReadAt(0, bytes), bytes.size());
    return bytes;
}

class FileStreamTest : public ::testing::Test {
protected:
    // Reset both before and after each test, so no filler state carries from one test to another.
    void SetUp() override { ResetFillerProviderForTesting(); }
    void TearDown() override { ResetFillerProviderForTesting(); }

    // Built in order: the provider, its scope, the pinned clock, then the folder. Together they
    // make every container of one content identical byte for byte.
    RepeatingProvider m_provider;
    ScopedRandomProvider m_random{m_provider};
    ScopedSystemTime m_time{SYSTEMTIME{2026, 12, 0, 13, 7, 0, 0, 0}};
    ContainerTestFolder m_folder;
};

// A file by path, a stream of unknown length and an open handle must all give the same container,
// across one byte, one chunk, one chunk plus one byte, and 3 MiB.
TEST_F(FileStreamTest, StreamGivesTheContainerOfTheSameFile) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{kBodyChunkSize},
                                   std::size_t{kBodyChunkSize} + 1, std::size_t{3u << 20}}) {
        SCOPED_TRACE(size);
        const Bytes plain = PatternBytes(size, static_cast<std::uint32_t>(size));
        m_folder.Write("plain", plain);
        RecordingProgress fileProgress;
        ASSERT_EQ(EncryptFile(m_folder.Path("plain"), m_folder.Path("file.qmx"), &kPassword,
                              fileProgress),
                  RC_OK);

        MemoryStream stream(plain);
        FileHandle container = ScratchFile(m_folder);
        RecordingProgress streamProgress;
        ASSERT_EQ(EncryptStreamInto(stream.Reader(), container, kPassword, streamProgress), RC_OK);
        EXPECT_TRUE(Contents(container) == m_folder.Read("file.qmx"));
        // Unknown totals, and one more report at the end of the stream.
        ASSERT_FALSE(streamProgress.reports.empty());
        EXPECT_EQ(streamProgress.reports.back(),
                  ProgressReport(0, static_cast<std::uint32_t>(size)));
        EXPECT_EQ(streamProgress.reports.size(), fileProgress.reports.size() + 1);

        FileHandle file = ScratchFile(m_folder);
        FileHandle source = FileHandle::OpenForReading(m_folder.Path("plain"));
        RecordingProgress intoProgress;
        ASSERT_EQ(EncryptOpenFileInto(source, file, kPassword, intoProgress), RC_OK);
        EXPECT_TRUE(Contents(file) == m_folder.Read("file.qmx"));
        // Removed so the next size's EncryptFile, which keeps existing outputs, does not fail on
        // it.
        std::filesystem::remove(m_folder.Path("file.qmx"));
    }
}

struct StreamEndCase {
    const char* name;
    std::size_t size;
    std::uint32_t limit;
    std::size_t failAfter;
    std::size_t cancelAt;
    ResultCode code;
};

TEST_F(FileStreamTest, StreamEndsAnswer) {
    const StreamEndCase cases[] = {
        {"empty", 0, 100, SIZE_MAX, 0, RC_SOURCE_EMPTY},
        {"at the limit", 100, 100, SIZE_MAX, 0, RC_OK},
        {"one byte over", 101, 100, SIZE_MAX, 0, RC_TOO_LARGE},
        {"a chunk over a chunk limit", 2 * kBodyChunkSize, kBodyChunkSize, SIZE_MAX, 0,
         RC_TOO_LARGE},
        {"a failed read", 3u << 20, UINT32_MAX, kBodyChunkSize, 0, RC_FAILED},
        // The sink's answer after a failed read tells a read a cancel stopped.
        {"a read stopped by a cancel", 3u << 20, UINT32_MAX, kBodyChunkSize, 2, RC_CANCELLED},
        {"a cancel at the end's report", 10, 100, SIZE_MAX, 2, RC_CANCELLED},
    };
    // Only codes, counts and sizes are checked here, never the ciphered bytes.
    const std::array<std::uint8_t, 32> key{};
    const std::array<std::uint8_t, 20> nonce{};
    for (const StreamEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes plain = PatternBytes(c.size);
        MemoryStream stream(plain, c.failAfter);
        FileHandle output = ScratchFile(m_folder);
        // A cancelAt of 0 never cancels.
        RecordingProgress progress(c.cancelAt);
        Sha1Context digest{};
        Sha1Init(digest);
        std::uint32_t count = 0;
        EXPECT_EQ(
            BodyPassToEnd(stream.Reader(), output, c.limit, key, nonce, digest, progress, count),
            c.code);
        // On success the count and the output size both equal the bytes read: 100 at a limit of
        // 100, while 101 gives RC_TOO_LARGE.
        if (c.code == RC_OK) {
            EXPECT_EQ(count, c.size);
            EXPECT_EQ(output.Size(), c.size);
        }
    }
}

struct DecryptToStreamCase {
    const char* name;
    std::size_t damageAt; // from the end; 0 for none
    std::string password;
    ResultCode code;
};

TEST_F(FileStreamTest, DecryptToStreamWritesOnlyAVerifiedContainer) {
    const Bytes plain = PatternBytes(3u << 20);
    m_folder.Write("plain", plain);
    RecordingProgress made;
    ASSERT_EQ(EncryptFile(m_folder.Path("plain"), m_folder.Path("a.qmx"), &kPassword, made), RC_OK);
    const Bytes container = m_folder.Read("a.qmx");
    const DecryptToStreamCase cases[] = {
        {"intact", 0, kPassword, RC_OK},
        {"wrong password", 0, "tr0ub4dor&3", RC_WRONG_PASSWORD},
        {"last body byte", 1, kPassword, RC_CORRUPT},
        {"late in the body", 10, kPassword, RC_CORRUPT},
    };
    for (const DecryptToStreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stored = container;
        // Flips one bit counted from the end, inside the body, where only a read of the whole
        // container finds it.
        if (c.damageAt != 0) {
            stored[stored.size() - c.damageAt] ^= 0x01;
        }
        m_folder.Write("c.qmx", stored);
        FileHandle source = FileHandle::OpenForReading(m_folder.Path("c.qmx"));
        FileHandle output = ScratchFile(m_folder);
        RecordingProgress progress;
        // On every failure the output stays empty, so nothing unverified reaches the stream.
        EXPECT_EQ(DecryptOpenFileTo(source, output, c.password, progress), c.code);
        if (c.code == RC_OK) {
            EXPECT_TRUE(Contents(output) == plain);
            ASSERT_FALSE(progress.reports.empty());
            const auto size = static_cast<std::uint32_t>(plain.size());
            // The last report is the full size both as total and as done.
            EXPECT_EQ(progress.reports.back(), ProgressReport(size, size));
        } else {
            EXPECT_EQ(output.Size(), 0u);
        }
    }
}

TEST_F(FileStreamTest, ACancelWhileVerifyingWritesNothing) {
    const Bytes plain = PatternBytes(3u << 20);
    m_folder.Write("plain", plain);
    RecordingProgress made;
    ASSERT_EQ(EncryptFile(m_folder.Path("plain"), m_folder.Path("a.qmx"), &kPassword, made), RC_OK);
    FileHandle source = FileHandle::OpenForReading(m_folder.Path("a.qmx"));
    FileHandle output = ScratchFile(m_folder);
    RecordingProgress progress(2); // the first report of the verifying read
    EXPECT_EQ(DecryptOpenFileTo(source, output, kPassword, progress), RC_CANCELLED);
    EXPECT_EQ(output.Size(), 0u);
}

// A spool of 2 MiB plus 3 bytes is sent whole, and its last report is the full size.
TEST_F(FileStreamTest, SpoolsCarryAContainerWhole) {
    const Bytes bytes = PatternBytes((2u << 20) + 3);
    MemoryStream stream(bytes);
    FileHandle spool = ScratchFile(m_folder);
    RecordingProgress spooling;
    ASSERT_EQ(SpoolStream(stream.Reader(), spool, bytes.size(), spooling), RC_OK);
    FileHandle output = ScratchFile(m_folder);
    RecordingProgress sending;
    ASSERT_EQ(SendSpool(spool, output, sending), RC_OK);
    EXPECT_TRUE(Contents(output) == bytes);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    EXPECT_EQ(sending.reports.back(), ProgressReport(size, size));

    MemoryStream longer(bytes);
    FileHandle small = ScratchFile(m_folder);
    // A limit one byte short of the stream gives RC_TOO_LARGE.
    EXPECT_EQ(SpoolStream(longer.Reader(), small, bytes.size() - 1, spooling), RC_TOO_LARGE);

    FileHandle cancelled = ScratchFile(m_folder);
    RecordingProgress cancelling(1);
    // Cancelling at the first report of a send leaves the output empty.
    EXPECT_EQ(SendSpool(spool, cancelled, cancelling), RC_CANCELLED);
    EXPECT_EQ(cancelled.Size(), 0u);
}

} // namespace
