#pragma once
// Authored content shipped with the game, under the packaged data folder's "resources/" (copied there from
// assets/resources/ by the build). A missing resource logs an error line and gives nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Resources {

// The text resource at `path` (a file "<path>.txt", or "<path>" as given).
std::optional<std::string> LoadText(std::string_view path);

struct File {
    std::string name;  // file name without its folder
    std::string text;
};
// Every file in the folder `path` (the records of one type), sorted by file name.
std::vector<File> LoadAll(std::string_view path);

std::string ResourcesPath();

}  // namespace engine::Resources
