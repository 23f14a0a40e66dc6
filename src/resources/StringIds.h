/*
 * Gives each string-table entry the program uses a named uint32 constant, so callers name a string
 * rather than pass a bare number.
 */
#pragma once
// The string-table ids, by their use.

#include <cstdint>

// The numbers are not consecutive: 107 to 113, 116, 121, 122, 130 and 137 have no name here.
// Changing a value makes its name refer to a different entry of the table.
inline constexpr std::uint32_t kFolderNotSupportedId = 106;
inline constexpr std::uint32_t kDecryptPromptId = 114;
inline constexpr std::uint32_t kEncryptFilePromptId = 115;
inline constexpr std::uint32_t kDecryptMessagePromptId = 117;
inline constexpr std::uint32_t kEncryptMessagePromptId = 118;
inline constexpr std::uint32_t kDecryptingMessageId = 119;
inline constexpr std::uint32_t kMessageNotDecryptedId = 120;
inline constexpr std::uint32_t kArmourCommentId = 123;
inline constexpr std::uint32_t kForceViewerNoticeId = 124;
inline constexpr std::uint32_t kAlreadyExistsId = 125;
inline constexpr std::uint32_t kDeleteProblemId = 126;
inline constexpr std::uint32_t kNotDecryptedId = 127;
inline constexpr std::uint32_t kNotEncryptedId = 128;
inline constexpr std::uint32_t kEncryptFilesPromptId = 129;
inline constexpr std::uint32_t kPathTooLongId = 131;
inline constexpr std::uint32_t kEncryptedCountId = 132;
inline constexpr std::uint32_t kDecryptedCountId = 133;
inline constexpr std::uint32_t kProcessedCountId = 134;
inline constexpr std::uint32_t kEncryptedAsId = 135;
inline constexpr std::uint32_t kDecryptedAsId = 136;
inline constexpr std::uint32_t kMessageNotEncryptedId = 138;
inline constexpr std::uint32_t kEncryptingStatusId = 139;
inline constexpr std::uint32_t kDecryptingStatusId = 140;
inline constexpr std::uint32_t kInitialisingStatusId = 141;
// Stands far apart from the other numbers. The start-up language choice and the application title
// load the title text through this name.
inline constexpr std::uint32_t kApplicationTitleId = 57344;
