/*
 * Decides, from what the current WebGL2 context supports, whether the cloud bridge gets the linked
 * library's entry points or an empty optional.
 */
#include "app/web/LinkedClouds.h"

#include <emscripten/html5.h>

#include "cloudlib/VessaPluginAdaptive.h"
#include "clouds/CloudLibrary.h"
#include "platform/base/Log.h"

void LinkCloudLibrary() {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    // A WebGL extension works only once enabled, so this call switches it on as well as testing
    // for it; a zero context handle short-circuits to the same fallback.
    if (!context || !emscripten_webgl_enable_extension(context, "EXT_color_buffer_float")) {
        engine::LogError(
            "VolumeCloud: this browser's WebGL2 cannot draw into the cloud texture (no "
            "EXT_color_buffer_float); "
            "the game runs without clouds");
        volumeCloud::CloudLibrary::Use(std::nullopt);
        return;
    }
    volumeCloud::CloudLibrary::Use(volumeCloud::CloudLibraryEntryPoints{
        .SetTextureFromVessa = &::SetTextureFromVessa,
        .SetRenderParasFromVessa = &::SetRenderParasFromVessa,
        .GetRenderEventFunc = &::GetRenderEventFunc,
        .ReleaseSource = &::ReleaseSource,
        .BakeMultiMesh = &::BakeMultiMesh,
    });
}
