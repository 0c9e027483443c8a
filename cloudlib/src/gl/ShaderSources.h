#pragma once
// The GLSL sources of cloudlib/shaders, built into the library (generated from the files at build time).
namespace cloudlib::shaders {

extern const char* const kFullScreenVert;
extern const char* const kCloudCommonGlsl;
extern const char* const kCloudMarchFrag;
extern const char* const kCloudResolveFrag;
extern const char* const kCloudUpsampleFrag;
// Shipped for the host, built in so that tests can check them against the library's output.
extern const char* const kCloudBlendFrag;
extern const char* const kDepthPassFrag;

}  // namespace cloudlib::shaders
