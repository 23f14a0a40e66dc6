/*
 * Seals text into a password-protected armoured block of base64 and opens it again, checking the
 * layout, the flags, round trips, where the body digest's range falls, the order in which damage
 * and a wrong password are reported, and that filler comes only from the random provider. Seal and
 * Open wrap SealMessage and OpenMessage. PayloadOf strips the armour and decodes the base64, and
 * PlainKeyBlock unscrambles the key block at its front. Rearmoured reverses that after an edit, so
 * a test can change a key block field and still pass the digest check. CountingProvider stands in
 * for the random source so that every drawn byte is predictable.
 */
#include "TestBytes.h"
#include "container/Armour.h"
#include "container/Base64.h"
#include "container/KeyBlock.h"
#include "container/LittleEndian.h"
#include "container/MessageLayout.h"
#include "container/OpenMessage.h"
#include "container/PasswordVerifier.h"
#include "container/ScrambleState.h"
#include "container/SealMessage.h"
#include "container/Sha1OfBytes.h"
#include "crypto/Keystream.h"
#include "crypto/ScrambleGenerator.h"
#include "platform/Clock.h"
#include "platform/RandomProvider.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Written into every armour head; ArmourPositionOfBase64 counts its length, so changing it moves
// every computed position.
constexpr std::string_view kComment = "Encrypted with Quiralis.";
const std::vector<std::uint8_t> kPassword = FromText("Tr0ub4dor&3");
// Differs from kPassword only in the case of its first letter, so a check that ignored case would
// open with it.
const std::vector<std::uint8_t> kWrongPassword = FromText("tr0ub4dor&3");

// A failed seal is recorded by EXPECT_EQ but still returns whatever is in armour, so the caller's
// own checks then fail on it.
std::string Seal(std::string_view text, bool forceViewer = false) {
    std::string armour;
    EXPECT_EQ(SealMessage(text, kPassword, forceViewer, kComment, armour), RC_OK);
    return armour;
}

// Keeps the result code beside the message so a single expression can both open and inspect.
struct Opened {
    ResultCode code;
    OpenedMessage message;
};

// Value-initialized, so the message starts empty whether or not OpenMessage writes to it.
Opened Open(std::string_view text, const std::vector<std::uint8_t>& password = kPassword) {
    Opened opened{};
    opened.code = OpenMessage(text, password, opened.message);
    return opened;
}

// If the base64 does not decode, the result is an empty payload, which the callers' size checks
// then reject.
std::vector<std::uint8_t> PayloadOf(std::string_view armour) {
    std::string filtered;
    EXPECT_EQ(FindArmour(armour, filtered), RC_OK);
    return Base64Decode(filtered).value_or(std::vector<std::uint8_t>{});
}

// copy_n does no bounds check, so the payload must hold at least kKeyBlockSize bytes. A fresh
// ScrambleState unscrambles it.
KeyBlock PlainKeyBlock(const std::vector<std::uint8_t>& payload) {
    KeyBlock keyBlock{};
    std::copy_n(payload.begin(), kKeyBlockSize, keyBlock.begin());
    ScrambleState().unscramble(keyBlock);
    return keyBlock;
}

// Stores a changed plain key block, with its digest recomputed, and armours again.
std::string Rearmoured(std::vector<std::uint8_t> payload, KeyBlock keyBlock) {
    // The digest is stored before scrambling. Otherwise the edited block would fail its own
    // digest, and every row would read RC_CORRUPT no matter which field it changed.
    StoreDigest(keyBlock, KeyBlockOffset::keyBlockDigest, MessageKeyBlockDigest(keyBlock));
    ScrambleState().scramble(keyBlock);
    // Only the key block at the front is overwritten; the body bytes after it stay as sealed.
    std::ranges::copy(keyBlock, payload.begin());
    return WriteArmour(kComment, payload);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so replacing "\n" with "\n> " never finds its
    // own newline: "a\nb" becomes "a\n> b", and the next search starts at 1 + 3 = 4.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST(MessageTest, ThreeBytesMakeTheDocumentedLayout) {
    // Three bytes give a 216-byte payload, which is 288 base64 characters: four full lines of 72,
    // each ending in LF.
    const std::string armour = Seal("abc");
    const std::string head =
        std::string(kArmourBeginMarker) + "\r\n" + std::string(kComment) + "\r\n\r\n";
    ASSERT_TRUE(armour.starts_with(head));
    ASSERT_TRUE(armour.ends_with("\n\r\n" + std::string(kArmourEndMarker)));
    // The length left after removing the head, the end marker and the CR LF before it still
    // includes the LF that ends the last line, hence 4 × 73.
    const std::string base64 =
        armour.substr(head.size(), armour.size() - head.size() - kArmourEndMarker.size() - 2);
    EXPECT_EQ(base64.size(), 4u * 73u);
    for (std::size_t line = 0; line < 4; ++line) {
        EXPECT_EQ(base64[line * 73 + 72], '\n') << "line " << line;
    }

    const std::vector<std::uint8_t> payload = PayloadOf(armour);
    ASSERT_EQ(payload.size(), 216u);
    EXPECT_EQ(payload[212], 0);
    const KeyBlock keyBlock = PlainKeyBlock(payload);
    EXPECT_EQ(GetU32(keyBlock, KeyBlockOffset::version), kKeyBlockVersion);
    // The stored size is the text's length, not the payload's.
    EXPECT_EQ(GetU32(keyBlock, KeyBlockOffset::originalSize), 3u);
    EXPECT_TRUE(StoredDigestMatches(keyBlock, KeyBlockOffset::keyBlockDigest,
                                    MessageKeyBlockDigest(keyBlock)));
}

TEST(MessageTest, ForceViewerTravelsInTheFlags) {
    for (const bool forceViewer : {false, true}) {
        SCOPED_TRACE(forceViewer);
        const std::string armour = Seal("read me in the viewer", forceViewer);
        // Flags are 2 without forceViewer and 3 with it, so the option sets the low bit on top of
        // the 2 that every seal carries.
        EXPECT_EQ(GetU32(PlainKeyBlock(PayloadOf(armour)), KeyBlockOffset::flags),
                  forceViewer ? 3u : 2u);
        const Opened opened = Open(armour);
        EXPECT_EQ(opened.code, RC_OK);
        EXPECT_EQ(opened.message.forceViewer, forceViewer);
    }
}

TEST(MessageTest, TextsComeBackUnchanged) {
    // The texts cover CR LF, Cyrillic and Japanese UTF-8, and one of 70003 bytes.
    const std::string texts[] = {
        "a",
        "Meet me at the station at 10.\r\nBring the papers.",
        "Привет, мир! Встречаемся в десять.",
        "こんにちは、世界。駅で十時に会いましょう。",
        std::string(70000, 'x') + "end", // crosses a keystream chunk
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const Opened opened = Open(Seal(text));
        EXPECT_EQ(opened.code, RC_OK);
        EXPECT_EQ(opened.message.text.View(), text);
    }
}

// The body digest covers the body's base64 without its last character, whatever the length
// and whether or not it ends in padding.
TEST(MessageTest, BodyDigestCoversTheWholeBase64ButItsLastCharacter) {
    // These lengths cover every remainder modulo 3, so the body's base64 ends with no padding, one
    // pad or two.
    for (const std::size_t length : {1u, 2u, 3u, 3071u, 3072u, 3073u, 6145u, 10000u}) {
        SCOPED_TRACE(length);
        const std::vector<std::uint8_t> payload = PayloadOf(Seal(std::string(length, 'q')));
        // The body takes exactly as many bytes as the text, with nothing padded after it.
        ASSERT_EQ(payload.size(), kMessageBodyOffset + length);
        const std::string base64 =
            Base64Encode(std::span(payload).subspan(kMessageBodyOffset), false);
        const KeyBlock keyBlock = PlainKeyBlock(payload);
        EXPECT_TRUE(StoredDigestMatches(
            keyBlock, KeyBlockOffset::bodyDigest,
            Sha1OfBytes(std::string_view(base64).substr(0, base64.size() - 1))));
    }
}

TEST(MessageTest, PlainTextEndsAtItsFirstNul) {
    // The length argument keeps the bytes after the NUL, so they are sealed, yet opening stops at
    // the NUL.
    const Opened opened = Open(Seal(std::string("before\0after", 12)));
    EXPECT_EQ(opened.code, RC_OK);
    EXPECT_EQ(opened.message.text.View(), "before");
}

TEST(MessageTest, EmptyTextSealsToNothing) {
    // Prefilled so the test can tell that an empty text clears the output rather than leaving it
    // untouched.
    std::string armour = "previous";
    EXPECT_EQ(SealMessage("", kPassword, false, kComment, armour), RC_OK);
    EXPECT_TRUE(armour.empty());
}

TEST(MessageTest, TwoSealsOfOneTextDifferAndBothOpen) {
    const std::string first = Seal("same text");
    const std::string second = Seal("same text");
    // The same text and password still give different armour, so each seal draws fresh random
    // bytes.
    EXPECT_NE(first, second);
    EXPECT_EQ(Open(first).message.text.View(), "same text");
    EXPECT_EQ(Open(second).message.text.View(), "same text");
}

struct FoundCase {
    const char* what;
    std::string text;
};

TEST(MessageTest, OpensTheFirstBlockWhereverItStands) {
    const std::string armour = Seal("first block");
    const std::string lf = ReplaceAll(armour, "\r\n", "\n");
    // In each case the first block in the text must be the one opened; the two-block case places a
    // second sealed block after it.
    const FoundCase cases[] = {
        {"inside other text", "Hello,\r\nplease read:\r\n" + armour + "\r\nRegards\r\n"},
        {"line ends all LF", lf},
        {"line ends all CR LF", ReplaceAll(lf, "\n", "\r\n")},
        {"two blocks", armour + "\r\n\r\n" + Seal("second block")},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Opened opened = Open(c.text);
        EXPECT_EQ(opened.code, RC_OK);
        EXPECT_EQ(opened.message.text.View(), "first block");
    }
}

// The filtered base64 of a short message: head, then 73 characters a line.
std::size_t ArmourPositionOfBase64(std::size_t index) {
    const std::size_t head = kArmourBeginMarker.size() + 2 + kComment.size() + 4;
    return head + index / 72 * 73 + index % 72;
}

std::string WithBodyCharacterChanged(std::string armour) {
    char& c = armour[ArmourPositionOfBase64(kMessageBodyBase64Offset + 5)];
    // Swapping between A and B makes sure the character really differs from the one sealed.
    c = c == 'A' ? 'B' : 'A';
    return armour;
}

struct FailureCase {
    const char* what;
    std::string text;
    std::vector<std::uint8_t> password;
    ResultCode expected;
};

TEST(MessageTest, DamageIsReportedBeforeThePasswordIsTried) {
    const std::string armour = Seal("Meet me at the station at 10.");
    const std::string damaged = WithBodyCharacterChanged(armour);
    // A "> " before each line is not removed when the armour is found, so the decoded payload is
    // damaged.
    const std::string quoted = "> " + ReplaceAll(armour, "\n", "\n> ");
    const std::string begin(kArmourBeginMarker);
    // The damaged body gives RC_CORRUPT with either password, so integrity is checked before the
    // password. The undecodable row's base64 is not a whole group of four.
    const FailureCase cases[] = {
        {"wrong password", armour, kWrongPassword, RC_WRONG_PASSWORD},
        {"body character changed", damaged, kPassword, RC_CORRUPT},
        {"body character changed, wrong password", damaged, kWrongPassword, RC_CORRUPT},
        {"quoting prefixes", quoted, kPassword, RC_CORRUPT},
        {"no armour", "just some text", kPassword, RC_BAD_FORMAT},
        {"begin marker without end", begin + "\r\nabc\r\n\r\nQUJD\n", kPassword, RC_BAD_FORMAT},
        {"base64 that does not decode",
         begin + "\r\nc\r\n\r\nQUJ\n\r\n" + std::string(kArmourEndMarker), kPassword, RC_CORRUPT},
        {"payload shorter than a key block", WriteArmour(kComment, std::vector<std::uint8_t>(212)),
         kPassword, RC_CORRUPT},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Prefilled so each row can show that a failed open leaves the caller's message unchanged.
        OpenedMessage opened{SecretText::CopyOf("untouched"), true};
        EXPECT_EQ(OpenMessage(c.text, c.password, opened), c.expected);
        EXPECT_EQ(opened.text.View(), "untouched");
    }
}

TEST(MessageTest, KeyBlockFieldsAreChecked) {
    const std::vector<std::uint8_t> payload = PayloadOf(Seal("twelve bytes"));
    const KeyBlock keyBlock = PlainKeyBlock(payload);

    KeyBlock withoutPassword = keyBlock;
    // Setting the flags to FLAG_FORCE_VIEWER alone drops the password bit that a seal sets.
    SetU32(withoutPassword, KeyBlockOffset::flags, FLAG_FORCE_VIEWER);
    KeyBlock longer = keyBlock;
    SetU32(longer, KeyBlockOffset::originalSize, 13);
    KeyBlock empty = keyBlock;
    SetU32(empty, KeyBlockOffset::originalSize, 0);
    std::vector<std::uint8_t> scrambledChanged = payload;
    // A scrambled byte is flipped without any digest being recomputed, so the key block's own
    // digest fails.
    scrambledChanged[40] ^= 0x01;

    const FailureCase cases[] = {
        {"no password flag", Rearmoured(payload, withoutPassword), kPassword, RC_KEY_PROTECTED},
        {"size one more than the body", Rearmoured(payload, longer), kPassword, RC_CORRUPT},
        {"size 0", Rearmoured(payload, empty), kPassword, RC_CORRUPT},
        {"key block byte changed", WriteArmour(kComment, scrambledChanged), kPassword, RC_CORRUPT},
        {"other version",
         [&] {
             KeyBlock other = keyBlock;
             // Rearmoured with a valid digest, a different version still opens with RC_OK, so the
             // version is not a reason to refuse.
             SetU32(other, KeyBlockOffset::version, 0x00020000);
             return Rearmoured(payload, other);
         }(),
         kPassword, RC_OK},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Open(c.text, c.password).code, c.expected);
    }
}

struct RangeCase {
    const char* what;
    std::size_t filteredLength;
    std::uint32_t originalSize;
    std::optional<std::size_t> length;
};

// A hostile key block chooses originalSize; the range must stay inside the text.
TEST(MessageBodyDigestRangeTest, StaysInsideTheFilteredText) {
    // The range starts at 284, and its length is the body's base64 length less one. One byte is
    // one padded group of 4 characters, giving 3. Four bytes are 8 characters, giving 7 and ending
    // exactly at 291, so 290 characters of text are one too few.
    const RangeCase cases[] = {
        {"three bytes, exact text", 288, 3, 3},
        {"one byte, padded group", 288, 1, 3},
        {"four bytes, range ends with the text", 291, 4, 7},
        {"text one short", 290, 4, std::nullopt},
        {"no body", 288, 0, std::nullopt},
        {"size near 2^32", 288, 0xFFFFFFFF, std::nullopt},
        {"text shorter than the key block's base64", 100, 3, std::nullopt},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto range = MessageBodyDigestRange(c.filteredLength, c.originalSize);
        ASSERT_EQ(range.has_value(), c.length.has_value());
        if (range) {
            EXPECT_EQ(range->offset, 284u);
            EXPECT_EQ(range->length, *c.length);
        }
    }
}

// Hands out 0, 1, 2, ... and can fail an acquire or the n-th request.
class CountingProvider : public RandomProvider {
public:
    // Returned as acquire's status; 0 lets acquire succeed.
    std::uint32_t failAcquire = 0;
    // Index of the generate call to fail; -1 never matches, because requests starts at 0.
    int failRequest = -1;
    int requests = 0;

    std::uint32_t acquire(std::string_view, std::uint32_t, RandomContext& context) override {
        context = 1;
        return failAcquire;
    }
    std::uint32_t generate(RandomContext, std::span<std::uint8_t> out) override {
        // The index is compared before it is incremented, so failRequest 0 fails the very first
        // generate call.
        if (requests++ == failRequest) {
            return NTE_FAIL;
        }
        for (std::uint8_t& byte : out) {
            // m_next is a byte, so the values wrap after 255.
            byte = m_next++;
        }
        return 0;
    }
    void release(RandomContext) override {}

private:
    std::uint8_t m_next = 0;
};

TEST(MessageTest, FillerAndVerifierComeFromTheStrongSourceAlone) {
    CountingProvider provider;
    const ScopedRandomProvider scoped(provider);
    const ScopedTickCount tick(1234);
    // Both generators get the same seed. Equal next values after the seal show that sealing drew
    // nothing from the thread's generator.
    ThreadScrambleGenerator().seed(99);
    ScrambleGenerator untouched;
    untouched.seed(99);

    const std::string armour = Seal("filler");
    EXPECT_EQ(ThreadScrambleGenerator().next(), untouched.next());

    // Round i drew bytes 5i..5i+4; the nonce came after the 100 filler bytes.
    KeyBlock keyBlock = PlainKeyBlock(PayloadOf(armour));
    std::array<std::uint8_t, 32> key{};
    ASSERT_EQ(DerivePasswordKey(kPassword, key), 0u);
    ASSERT_EQ(CheckVerifier(keyBlock, key), RC_OK);
    const std::size_t fields[] = {KeyBlockOffset::verifier, KeyBlockOffset::filler1,
                                  KeyBlockOffset::filler2, KeyBlockOffset::filler3,
                                  KeyBlockOffset::filler4};
    const std::size_t checkBytes[] = {4, 9, 12, 17};
    // 20 rounds × 5 fields take 100 drawn bytes; round 3's byte in filler2 should be 5 × 3 + 2 =
    // 17. The verifier bytes of rounds 4, 9, 12 and 17 are skipped here, because CheckVerifier
    // above covers the verifier against the derived key.
    for (std::size_t round = 0; round < 20; ++round) {
        for (std::size_t field = 0; field < 5; ++field) {
            if (field == 0 && std::ranges::count(checkBytes, round) != 0) {
                continue;
            }
            EXPECT_EQ(keyBlock[fields[field] + round], 5 * round + field)
                << "round " << round << " field " << field;
        }
    }
    // The filler used bytes 0 to 99, so the nonce's first byte is the 101st value drawn.
    EXPECT_EQ(keyBlock[KeyBlockOffset::nonce], 100);
}

struct RandomFailure {
    const char* what;
    std::uint32_t failAcquire;
    int failRequest;
};

TEST(MessageTest, FailingStrongSourceFailsTheSeal) {
    // The rows fail the acquire, the single request that draws all the filler, and the request
    // after it that draws the nonce.
    const RandomFailure cases[] = {
        {"acquire", NTE_BAD_KEYSET, -1},
        {"filler, all rounds in one request", 0, 0},
        {"nonce, the request after it", 0, 1},
    };
    for (const RandomFailure& c : cases) {
        SCOPED_TRACE(c.what);
        CountingProvider provider;
        provider.failAcquire = c.failAcquire;
        provider.failRequest = c.failRequest;
        const ScopedRandomProvider scoped(provider);
        std::string armour = "untouched";
        EXPECT_EQ(SealMessage("text", kPassword, false, kComment, armour), RC_FAILED);
        // A failed seal must leave the caller's armour exactly as it was.
        EXPECT_EQ(armour, "untouched");
    }
}

} // namespace
