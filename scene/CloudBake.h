#pragma once
// The developer's bake of a cloud shape file (the console's `bake`): a scene of its own, so that the game's
// scene never holds (or draws) the meshes, with a baker over a few spheres spread through its box.
#include <cstdint>
#include <string>

// Bakes "<packaged data>/clouds/<name>.bin"; the library's result, or -1 without a library. The build's
// own shape ("shape") is the cloud tools' to make, and is refused (-1, an error line).
int32_t BakeCloudShape(const std::string& name);
