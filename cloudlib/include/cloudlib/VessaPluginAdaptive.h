#ifndef CLOUDLIB_VESSA_PLUGIN_ADAPTIVE_H
#define CLOUDLIB_VESSA_PLUGIN_ADAPTIVE_H
/* The native cloud library's interface, as a host loads it by name ("VessaPluginAdaptive", the file
 * libVessaPluginAdaptive.so). Plain C: the host may also look the five functions up with dlsym.
 *
 * Threads: every function but the render event callback is called on the host's main thread; the callback
 * runs on the thread that owns the current OpenGL ES 3.0 context (the rendering thread).
 *
 * Conventions of the camera matrices: OpenGL's. Camera space looks down -Z, clip-space z runs from -1 (near)
 * to +1 (far). Matrices are stored row by row: element (row r, column c) at index 4r + c. World units are the
 * host's; world Y is up. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The parameter record of one frame: 680 bytes, little-endian, no gaps. Paths are zero-terminated UTF-8. */
typedef struct VolumeRenderParas {
    int32_t rayMarchSteps[2]; /* [0] view-ray steps across the box, [1] light-ray steps to the sun */
    int32_t downSample;       /* the clouds are marched at (width / downSample) x (height / downSample) */
    float cloudBoxMinCoordinate[3];
    float cloudSize[3];
    float shapeTiling[3]; /* shape repeats per 1000 world units, per axis */
    float noiseTiling;    /* noise repeats per 1000 world units */
    float noiseIntensity; /* world units by which the noise erodes the shape's surface */
    float density;
    float sigmaExtinction; /* per world unit, at density 1 */
    float sigmaScattering; /* per world unit, at density 1 */
    float mainLightColor[3];
    float ambientLightColor[3];
    float mainLightIntensity;
    float ambientLightIntensity;
    float silverSpread;                /* 0..1: width of the bright rim around the sun */
    float shadowStepSize;              /* world units between light-ray samples */
    float detailWindStrength[3];       /* world units per second that the noise moves */
    float shapeWindStrength[3];        /* world units per second that the shape moves */
    float timeSinceLevelLoad;          /* seconds */
    float worldSpaceLightDirection[3]; /* unit direction from the scene toward the sun */
    float worldSpaceCameraPosition[3];
    float cameraClippingPlaneNear;
    float cameraClippingPlaneFar;
    float camera2World[16];
    float world2Camera[16];
    float cameraProjection[16];
    float cameraInvProjection[16];
    char noisePath[128];
    char shapePath[128];
} VolumeRenderParas;

/* The baker's record, passed by value: 56 bytes. On this platform the array handles are plain pointers. */
typedef struct InputData {
    const float* vDatas;  /* x, y, z of every vertex, world space */
    int32_t vDatasLength; /* floats in vDatas: 3 x the vertex count */
    int32_t vDatasPadding;
    const float* fDatas;  /* three vertex indices per triangle, stored as floats */
    int32_t fDatasLength; /* indices in fDatas: 3 x the triangle count */
    int32_t fDatasPadding;
    const float* minBox;       /* 3 floats: lower corner of the baked box */
    const float* maxBox;       /* 3 floats: upper corner */
    const int32_t* volumeSize; /* 3 ints: cells along x, y, z */
} InputData;

/* Results of BakeMultiMesh. */
enum {
    CLOUDLIB_BAKE_OK = 0,
    CLOUDLIB_BAKE_BAD_ARGUMENTS = 1,
    CLOUDLIB_BAKE_WRITE_FAILED = 2,
    CLOUDLIB_BAKE_OUT_OF_MEMORY = 3
};

typedef void (*CloudRenderEventFunc)(int32_t eventId);

/* The render event that draws this frame's clouds into the cloud texture. */
#define CLOUDLIB_EVENT_DRAW 1

#if defined(_WIN32)
#define CLOUDLIB_EXPORT __declspec(dllexport)
#else
#define CLOUDLIB_EXPORT __attribute__((visibility("default")))
#endif

/* Hands over the host's textures: the cloud texture (GL_RGBA16F, drawn into) and the depth texture
 * (GL_R16F, linear eye depth in world units, as the shipped depth-pass shader writes it), both width x
 * height. The handles are GL texture names. */
CLOUDLIB_EXPORT void SetTextureFromVessa(void* texture, void* depth, int32_t width, int32_t height);

/* Copies the record; the block may be gone once the call returns. */
CLOUDLIB_EXPORT void SetRenderParasFromVessa(VolumeRenderParas* paras);

/* The callback the host calls on its rendering thread; event CLOUDLIB_EVENT_DRAW draws. */
CLOUDLIB_EXPORT CloudRenderEventFunc GetRenderEventFunc(void);

/* Forgets the two textures and frees every GL object the library made (at once when called on the rendering
 * thread, otherwise at the next render event). */
CLOUDLIB_EXPORT void ReleaseSource(void);

/* Bakes the triangles into a shape file at savePath (zero-terminated, 8-bit characters). Returns
 * CLOUDLIB_BAKE_OK or one of the failure codes above; every failure is logged on standard error. */
CLOUDLIB_EXPORT int32_t BakeMultiMesh(InputData inputData, const char* savePath);

#ifdef __cplusplus
}
#endif

/* The layouts are fixed by the hosts that fill them. */
#ifdef __cplusplus
#define CLOUDLIB_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define CLOUDLIB_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif
#define CLOUDLIB_OFFSET(type, field, at) CLOUDLIB_STATIC_ASSERT(offsetof(type, field) == (at), #field)
CLOUDLIB_STATIC_ASSERT(sizeof(VolumeRenderParas) == 680, "VolumeRenderParas is 680 bytes");
CLOUDLIB_OFFSET(VolumeRenderParas, rayMarchSteps, 0);
CLOUDLIB_OFFSET(VolumeRenderParas, downSample, 8);
CLOUDLIB_OFFSET(VolumeRenderParas, cloudBoxMinCoordinate, 12);
CLOUDLIB_OFFSET(VolumeRenderParas, cloudSize, 24);
CLOUDLIB_OFFSET(VolumeRenderParas, shapeTiling, 36);
CLOUDLIB_OFFSET(VolumeRenderParas, noiseTiling, 48);
CLOUDLIB_OFFSET(VolumeRenderParas, noiseIntensity, 52);
CLOUDLIB_OFFSET(VolumeRenderParas, density, 56);
CLOUDLIB_OFFSET(VolumeRenderParas, sigmaExtinction, 60);
CLOUDLIB_OFFSET(VolumeRenderParas, sigmaScattering, 64);
CLOUDLIB_OFFSET(VolumeRenderParas, mainLightColor, 68);
CLOUDLIB_OFFSET(VolumeRenderParas, ambientLightColor, 80);
CLOUDLIB_OFFSET(VolumeRenderParas, mainLightIntensity, 92);
CLOUDLIB_OFFSET(VolumeRenderParas, ambientLightIntensity, 96);
CLOUDLIB_OFFSET(VolumeRenderParas, silverSpread, 100);
CLOUDLIB_OFFSET(VolumeRenderParas, shadowStepSize, 104);
CLOUDLIB_OFFSET(VolumeRenderParas, detailWindStrength, 108);
CLOUDLIB_OFFSET(VolumeRenderParas, shapeWindStrength, 120);
CLOUDLIB_OFFSET(VolumeRenderParas, timeSinceLevelLoad, 132);
CLOUDLIB_OFFSET(VolumeRenderParas, worldSpaceLightDirection, 136);
CLOUDLIB_OFFSET(VolumeRenderParas, worldSpaceCameraPosition, 148);
CLOUDLIB_OFFSET(VolumeRenderParas, cameraClippingPlaneNear, 160);
CLOUDLIB_OFFSET(VolumeRenderParas, cameraClippingPlaneFar, 164);
CLOUDLIB_OFFSET(VolumeRenderParas, camera2World, 168);
CLOUDLIB_OFFSET(VolumeRenderParas, world2Camera, 232);
CLOUDLIB_OFFSET(VolumeRenderParas, cameraProjection, 296);
CLOUDLIB_OFFSET(VolumeRenderParas, cameraInvProjection, 360);
CLOUDLIB_OFFSET(VolumeRenderParas, noisePath, 424);
CLOUDLIB_OFFSET(VolumeRenderParas, shapePath, 552);
#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
CLOUDLIB_STATIC_ASSERT(sizeof(InputData) == 56, "InputData is 56 bytes");
CLOUDLIB_OFFSET(InputData, vDatas, 0);
CLOUDLIB_OFFSET(InputData, vDatasLength, 8);
CLOUDLIB_OFFSET(InputData, fDatas, 16);
CLOUDLIB_OFFSET(InputData, fDatasLength, 24);
CLOUDLIB_OFFSET(InputData, minBox, 32);
CLOUDLIB_OFFSET(InputData, maxBox, 40);
CLOUDLIB_OFFSET(InputData, volumeSize, 48);
#endif
#undef CLOUDLIB_OFFSET

#endif /* CLOUDLIB_VESSA_PLUGIN_ADAPTIVE_H */
