/*
 * Lets mkdtemp fill in a unique folder name, and ignores removal errors because a destructor must
 * not throw.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "upnest-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
