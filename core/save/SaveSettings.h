#pragma once
// Settings of the save file that must stay the same for every save and load of one installation.
#include <string_view>

namespace save {

// The scramble code word: six lowercase ASCII letters. Changing it makes every existing scrambled save
// unreadable (it would be kept aside as "<name>.bad" and the game would start fresh).
inline constexpr std::string_view kEncryptionCodeWord = "xiaowo";

}  // namespace save
