#pragma once
// The library's log: one line per problem on standard error, tagged "[cloudlib]". The library has no host log
// to write to, and a problem seen every frame (a missing file, a call out of order) must not flood it.
#include <string_view>

namespace cloudlib {

void LogError(std::string_view text);

// Logs the text only the first time this key is seen since the last ForgetLoggedProblems.
void LogErrorOnce(std::string_view key, std::string_view text);

// Lets every problem be logged again (after the host changes what the library works with).
void ForgetLoggedProblems();

}  // namespace cloudlib
