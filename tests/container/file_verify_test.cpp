// Damaged and foreign containers, as verification and decryption see them:
// one table of damage, each row with what VerifyFile and DecryptFile answer,
// and decryption leaving no output and an earlier file untouched on each.

#include "FileContainerFixture.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "container/VerifyFile.h"
#include "platform/FileFaults.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every fixture here encrypts to this name, and the names-set check in the decryption test expects
// exactly this file, kOutput and the source.
const std::string kContainer = "data.bin.qmx";
const std::string kOutput = "data.bin";
// Written to kOutput after the damage. Every failed decryption must leave it byte for byte, and it
// is replaced only when decryptCode is RC_OK.
const Bytes kEarlierOutput = {'k', 'e', 'e', 'p'};
// Only the wrong-password rows name this; all other rows use the DamageCase default of kPassword.
const std::string kWrongPassword = "tr0ub4dor&3";

// Damage to the stored bytes, or to the plain parts followed by a reseal.
using Damage = std::function<void(ContainerTestFolder&)>;

// Reads the whole stored container, applies change in place and writes it back. No digest is
// recomputed, so any digest covering the changed bytes stops matching.
Damage StoredBytes(std::function<void(Bytes&)> change) {
    return [change](ContainerTestFolder& folder) {
        Bytes stored = folder.Read(kContainer);
        change(stored);
        folder.Write(kContainer, stored);
    };
}

// Unwraps to the plain parts, applies change, reseals and writes the result back, so the digests
// agree with the edit. The BodyDigestOnly row passes true so that its flipped body digest survives
// the reseal.
Damage PlainParts(std::function<void(PlainContainer&)> change, bool keepBodyDigest = false) {
    return [change, keepBodyDigest](ContainerTestFolder& folder) {
        PlainContainer plain = Unwrap(folder.Read(kContainer));
        change(plain);
        Reseal(plain, keepBodyDigest);
        folder.Write(kContainer, Wrap(plain));
    };
}

// One row of the damage table. The password pointer refers to strings at namespace scope, so it
// stays valid in every copy of the row that gtest makes.
struct DamageCase {
    const char* name;
    Damage damage;
    ResultCode verifyCode;
    ResultCode decryptCode;
    const std::string* password = &kPassword;
};

// gtest uses this to name a failing row; without it, gtest would print the row's raw bytes,
// including the std::function.
void PrintTo(const DamageCase& row, std::ostream* out) {
    *out << row.name;
}

// The row's name becomes the test's suffix, so every name must be unique and use only letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<DamageCase>& info) {
    return info.param.name;
}

// WrongPassword verifies as RC_OK because VerifyFile takes no password. BodyByteWrongPassword
// shows that decryption reports the password before it reads the damaged body.
const DamageCase kDamageCases[] = {
    {"Intact", [](ContainerTestFolder&) {}, RC_OK, RC_OK},
    {"OneByteShort", StoredBytes([](Bytes& b) { b.pop_back(); }), RC_CORRUPT, RC_CORRUPT},
    {"OneByteLong", StoredBytes([](Bytes& b) { b.push_back(0); }), RC_CORRUPT, RC_CORRUPT},
    {"Magic", StoredBytes([](Bytes& b) { b[3] ^= 0x01; }), RC_BAD_FORMAT, RC_BAD_FORMAT},
    {"MagicAndLength", StoredBytes([](Bytes& b) {
         // Magic alone gives RC_BAD_FORMAT, but with the length changed too the answer is
         // RC_CORRUPT, so the length is judged before the magic.
         b[3] ^= 0x01;
         b.pop_back();
     }),
     RC_CORRUPT, RC_CORRUPT},
    {"ContainerDigestByte", StoredBytes([](Bytes& b) { b[20] ^= 0x40; }), RC_CORRUPT, RC_CORRUPT},
    {"KeyBlockByte", StoredBytes([](Bytes& b) { b[34 + 60] ^= 0x01; }), RC_CORRUPT, RC_CORRUPT},
    {"BodyByte", StoredBytes([](Bytes& b) { b[246 + 1000] ^= 0x10; }), RC_CORRUPT, RC_CORRUPT},
    {"BodyDigestOnly",
     PlainParts([](PlainContainer& p) { p.keyBlock[KeyBlockOffset::bodyDigest] ^= 1; }, true),
     RC_CORRUPT, RC_CORRUPT},
    {"PasswordFlagCleared",
     PlainParts([](PlainContainer& p) { SetU32(p.keyBlock, KeyBlockOffset::flags, 0); }),
     RC_KEY_PROTECTED, RC_KEY_PROTECTED},
    {"PasswordFlagClearedWrongPassword",
     PlainParts([](PlainContainer& p) { SetU32(p.keyBlock, KeyBlockOffset::flags, 1); }),
     RC_KEY_PROTECTED, RC_KEY_PROTECTED, &kWrongPassword},
    {"WrongPassword", [](ContainerTestFolder&) {}, RC_OK, RC_WRONG_PASSWORD, &kWrongPassword},
    // The password is tested from the key block before the body is read.
    {"BodyByteWrongPassword", StoredBytes([](Bytes& b) { b[246 + 1000] ^= 0x10; }), RC_CORRUPT,
     RC_WRONG_PASSWORD, &kWrongPassword},
    // Every digest agrees, but the body is longer than the key block says.
    {"OriginalSizeShort", PlainParts([](PlainContainer& p) {
         // The size is one below the body's length, and every digest is resealed, so only the size
         // mismatch is at fault.
         SetU32(p.keyBlock, KeyBlockOffset::originalSize,
                p.Field(KeyBlockOffset::originalSize) - 1);
     }),
     RC_CORRUPT, RC_CORRUPT},
    {"OriginalSizeLong", PlainParts([](PlainContainer& p) {
         SetU32(p.keyBlock, KeyBlockOffset::originalSize,
                p.Field(KeyBlockOffset::originalSize) + 1);
     }),
     RC_CORRUPT, RC_CORRUPT},
    // Intact as a container; the body pass refuses to decrypt nothing.
    {"EmptyBody", PlainParts([](PlainContainer& p) {
         // Clearing the body and setting the size to 0 together keeps the two consistent, leaving
         // emptiness itself as the only fault.
         p.body.clear();
         SetU32(p.keyBlock, KeyBlockOffset::originalSize, 0);
     }),
     RC_OK, RC_BAD_ARGUMENT},
    {"ShorterThanAFront", StoredBytes([](Bytes& b) { b.resize(245); }), RC_FAILED, RC_FAILED},
    {"NoContainerAtAll", StoredBytes([](Bytes& b) { b = PatternBytes(4000, 9); }), RC_CORRUPT,
     RC_CORRUPT},
};

// Each row starts from a fresh container encrypted from kSource, then applies its damage, then
// plants the earlier output.
class DamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        m_folder.Write("data.bin.source", kSource);
        RecordingProgress progress;
        ASSERT_EQ(EncryptFile(m_folder.Path("data.bin.source"), m_folder.Path(kContainer),
                              &kPassword, progress),
                  RC_OK);
        // The damage acts on a real, freshly encrypted container. The earlier output is written
        // afterwards, so the damage never sees it.
        GetParam().damage(m_folder);
        m_folder.Write(kOutput, kEarlierOutput);
    }

    // Compared with kOutput after a decryption that returns RC_OK.
    const Bytes kSource = PatternBytes(3000, 5);
    ContainerTestFolder m_folder;
};

TEST_P(DamageTest, VerificationAnswers) {
    EXPECT_EQ(VerifyFile(m_folder.Path(kContainer)), GetParam().verifyCode);
}

TEST_P(DamageTest, DecryptionAnswersAndKeepsTheEarlierOutput) {
    RecordingProgress progress;
    // Replace lets a successful decryption overwrite kOutput; each failure must still leave the
    // earlier bytes in place.
    EXPECT_EQ(DecryptFile(m_folder.Path(kContainer), m_folder.Path(kOutput), GetParam().password,
                          progress, ExistingOutput::Replace),
              GetParam().decryptCode);
    // Any temporary or partial output left beside these three files fails the check.
    const std::set<std::string> names = {"data.bin.source", kContainer, kOutput};
    EXPECT_EQ(m_folder.Names(), names);
    EXPECT_EQ(m_folder.Read(kOutput), GetParam().decryptCode == RC_OK ? kSource : kEarlierOutput);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageTest, ::testing::ValuesIn(kDamageCases), CaseName);

class VerifyFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("plain", PatternBytes(2000));
        RecordingProgress progress;
        ASSERT_EQ(
            EncryptFile(m_folder.Path("plain"), m_folder.Path(kContainer), &kPassword, progress),
            RC_OK);
    }

    ContainerTestFolder m_folder;
};

TEST_F(VerifyFileTest, RefusesAMissingOrUnopenableFile) {
    // An empty path is refused as RC_BAD_ARGUMENT, while a missing file and a directory both give
    // RC_NOT_FOUND.
    EXPECT_EQ(VerifyFile(""), RC_BAD_ARGUMENT);
    EXPECT_EQ(VerifyFile(m_folder.Path("absent.qmx")), RC_NOT_FOUND);
    std::filesystem::create_directory(m_folder.Path("folder.qmx"));
    EXPECT_EQ(VerifyFile(m_folder.Path("folder.qmx")), RC_NOT_FOUND);
}

// A read that fails is an input/output failure, not damage.
TEST_F(VerifyFileTest, ReportsAFailedReadAsAFailure) {
    // Each of the first three reads fails in turn; since an intact verification makes three reads
    // (ReadsTheBodyOnce), this covers every one.
    for (std::uint32_t read = 1; read <= 3; ++read) {
        const ScopedFileFaults faults({{FileOperation::Read, read}});
        EXPECT_EQ(VerifyFile(m_folder.Path(kContainer)), RC_FAILED) << "read " << read;
    }
    // A failing seek gives RC_FAILED too, not a damage code.
    const ScopedFileFaults faults({{FileOperation::Seek, 1}});
    EXPECT_EQ(VerifyFile(m_folder.Path(kContainer)), RC_FAILED);
}

TEST_F(VerifyFileTest, ReadsNoFurtherThanTheBody) {
    // A 4 GiB hole after the container: the low 32 bits of the size still
    // match totalLength, the whole size does not.
    const auto size = std::filesystem::file_size(m_folder.Path(kContainer));
    std::filesystem::resize_file(m_folder.Path(kContainer), size + (std::uint64_t{1} << 32));
    // An empty fault plan fails nothing and only counts calls.
    const ScopedFileFaults counting({});
    EXPECT_EQ(VerifyFile(m_folder.Path(kContainer)), RC_CORRUPT);
    // Two reads mean the size mismatch is rejected before the third read, the one that reads the
    // body.
    EXPECT_EQ(counting.Calls(FileOperation::Read), 2u);
}

// Both digests come from one read of the body.
TEST_F(VerifyFileTest, ReadsTheBodyOnce) {
    const ScopedFileFaults counting({});
    EXPECT_EQ(VerifyFile(m_folder.Path(kContainer)), RC_OK);
    // Two reads for the front plus a single read of the body.
    EXPECT_EQ(counting.Calls(FileOperation::Read), 3u);
}

} // namespace
