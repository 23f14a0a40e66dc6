#pragma once
// The message flows of the window and qmx: a text sealed into the armoured message, with the
// armour's comment line in the active language, and the first armoured message of a text
// opened; and the error text of each when it fails, lead-in and reason in the active language.

#include "container/OpenMessage.h"
#include "container/ResultCode.h"
#include "platform/SecretText.h"

#include <string>
#include <string_view>

// An opened message ends at its first NUL: a text holding one would lose the rest unseen.
[[nodiscard]] bool MessageCanCarry(std::string_view utf8);

// As SealMessage; RC_BAD_ARGUMENT, with nothing sealed, for a text MessageCanCarry refuses.
[[nodiscard]] ResultCode SealTextMessage(std::string_view utf8, const SecretText& password,
                                         bool forceViewer, std::string& armour);
// As OpenMessage.
[[nodiscard]] ResultCode OpenTextMessage(std::string_view text, const SecretText& password,
                                         OpenedMessage& opened);

// Empty when no box is shown.
[[nodiscard]] std::string SealFailureText(ResultCode code);
[[nodiscard]] std::string OpenFailureText(ResultCode code);
