#pragma once
// How the clouds look: an authored record. The values set here are a new record's; the scene authors its
// own (scene/Sky.cpp).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace volumeCloud {

struct CloudConfiguration {
    glm::vec3 cloudBoxMinCoordinate{0.0f, 0.0f, 0.0f};  // world units
    glm::vec3 cloudSize{2048.0f, 261.0f, 2048.0f};
    // Files in the data folders, without ".bin": "<packaged or persistent folder>/<name>.bin".
    std::string BakedShapeName = "shape";
    glm::vec3 shapeTiling{0.5f, 3.6f, 0.5f};  // repeats per 1000 world units
    std::string noiseName = "noise";
    float noiseTiling = 1.5f;
    float noiseIntensity = 50.0f;
    float density = 0.6f;
    float sigmaExtinction = 0.3f;
    float sigmaScattering = 0.5f;
    glm::vec4 mainLightColor{0.85f, 0.5f, 0.35f, 1.0f};
    glm::vec4 ambientLightColor{0.38f, 0.12f, 0.32f, 1.0f};
    float mainLightIntensity = 1.0f;
    float ambientLightIntensity = 1.0f;
    float silverSpread = 0.1f;
    float shadowStepSize = 5.0f;
    glm::vec3 detailWindStrength{50.0f, -10.0f, 50.0f};  // world units per second
    glm::vec3 shapeWindStrength{25.0f, 0.0f, 25.0f};
};

}  // namespace volumeCloud
