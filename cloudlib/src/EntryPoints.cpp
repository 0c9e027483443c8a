// The five C entry points: thin doors into CloudLibrary and the shape baker.
#include "CloudLibrary.h"
#include "Log.h"
#include "bake/ShapeBaker.h"
#include "cloudlib/VessaPluginAdaptive.h"

namespace {

// A free function, because the host's callback type carries no object pointer; the state is
// reached through the singleton.
void OnRenderEvent(int32_t eventId) { cloudlib::CloudLibrary::instance().OnRenderEvent(eventId); }

}  // namespace

extern "C" {

void SetTextureFromVessa(void* texture, void* depth, int32_t width, int32_t height) {
    cloudlib::CloudLibrary::instance().SetTextures(texture, depth, width, height);
}

void SetRenderParasFromVessa(VolumeRenderParas* paras) {
    // Null has to stop here, since SetParameters takes a reference. The record handed over earlier
    // stays in force.
    if (!paras) {
        cloudlib::LogErrorOnce("null paras", "SetRenderParasFromVessa: no record given");
        return;
    }
    cloudlib::CloudLibrary::instance().SetParameters(*paras);
}

// Only returns an address: CloudLibrary is not constructed by asking for the callback.
CloudRenderEventFunc GetRenderEventFunc(void) { return &OnRenderEvent; }

void ReleaseSource(void) { cloudlib::CloudLibrary::instance().Release(); }

int32_t BakeMultiMesh(InputData inputData, const char* savePath) {
    return cloudlib::BakeShapeFile(inputData, savePath);
}

}  // extern "C"
