#pragma once
// A name as it may be written to a terminal inside a text: its control
// characters escaped, so that a hostile file name can neither retitle nor clear
// the terminal, move the cursor or fake a line of its own. ESC becomes \x1b,
// a line break \n, a tab \t; every other C0 control, DEL, the C1 controls
// (U+0080..U+009F) and each byte that is not part of valid UTF-8 become \xNN
// per byte. All other valid UTF-8 stays as it is, and so does a backslash:
// an ordinary name is shown unchanged.

#include <string>
#include <string_view>

[[nodiscard]] std::string PrintableName(std::string_view name);
