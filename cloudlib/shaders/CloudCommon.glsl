// Shared by the march passes: the camera ray of a pixel, the cloud density and the light.
// Units: positions and distances in world units; the shape volume holds signed distances in the units of its
// baked box ("bake units"), negative inside.

uniform highp sampler3D uShape;
uniform mediump sampler3D uNoise;
uniform highp sampler2D uSceneDepth;  // linear eye depth, world units (the depth pass writes it)

uniform vec3 uBoxMin;
uniform vec3 uBoxMax;
uniform vec3 uEdgeFadeScale;   // 1 / (width of the fade at the box's faces), per axis
uniform vec3 uShapeScale;      // world -> shape texture coordinates: p * uShapeScale + uShapeOffset
uniform vec3 uShapeOffset;
uniform vec3 uNoiseScale;
uniform vec3 uNoiseOffset;
uniform float uSafeSkip;       // world units that one bake unit of distance is at least worth
uniform float uNoiseIntensity; // bake units the noise erodes
uniform float uEdgeSoftness;   // bake units over which density ramps up inside the surface
uniform float uDensity;
uniform float uSigmaExtinction;
uniform float uSigmaScattering;
uniform vec3 uMainLight;       // colour x intensity
uniform vec3 uAmbientLight;
uniform vec3 uLightDirection;  // unit, toward the sun
uniform float uSilverG;        // asymmetry of the silver-lining lobe
uniform float uShadowStep;
uniform int uLightSteps;
uniform int uViewSteps;

uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;   // unit, world space
uniform mat4 uCameraToWorld;
uniform mat4 uInvProjection;
uniform float uNear;
uniform float uFar;

#ifdef COUNT_SAMPLES
float gSamples = 0.0;
#define COUNT_SAMPLE() gSamples += 1.0
#else
#define COUNT_SAMPLE()
#endif

const float kFourPi = 12.566371;

// World-space unit direction through a point of the viewport (uv 0..1).
vec3 RayDirection(vec2 uv) {
    vec4 view = uInvProjection * vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    vec3 direction = normalize(view.xyz / view.w);
    return normalize(mat3(uCameraToWorld) * direction);
}

// Entry and exit distances of the ray through the cloud box (exit < entry: missed).
vec2 BoxSpan(vec3 origin, vec3 direction) {
    vec3 inverse = 1.0 / direction;
    vec3 a = (uBoxMin - origin) * inverse;
    vec3 b = (uBoxMax - origin) * inverse;
    vec3 lo = min(a, b);
    vec3 hi = max(a, b);
    return vec2(max(max(lo.x, lo.y), lo.z), min(min(hi.x, hi.y), hi.z));
}

float ShapeDistance(vec3 p) {
    COUNT_SAMPLE();
    return texture(uShape, p * uShapeScale + uShapeOffset).r;
}

// Density at p, given the shape's distance there (only called inside the shape, sdf < 0).
float CloudDensity(vec3 p, float sdf) {
    vec4 n = texture(uNoise, p * uNoiseScale + uNoiseOffset);
    float detail = dot(n, vec4(0.5, 0.25, 0.15, 0.1));
    float eroded = sdf + uNoiseIntensity * (1.0 - detail);
    float coverage = clamp(-eroded / uEdgeSoftness, 0.0, 1.0);
    vec3 edge = min(p - uBoxMin, uBoxMax - p) * uEdgeFadeScale;
    return uDensity * coverage * clamp(min(edge.x, min(edge.y, edge.z)), 0.0, 1.0);
}

// Whole steps that can be skipped from a point whose shape distance is sdf: the filtered distance field
// changes by at most sqrt(3) bake units per bake unit, so nothing within sdf / sqrt(3) has density.
int SkippableSteps(float sdf, float stepLength) {
    return int(floor(sdf * 0.57735 * uSafeSkip / stepLength));
}

bool InsideBox(vec3 p) {
    return all(greaterThanEqual(p, uBoxMin)) && all(lessThanEqual(p, uBoxMax));
}

// Optical depth from p toward the sun, uLightSteps samples uShadowStep apart.
float LightOpticalDepth(vec3 p) {
    float depth = 0.0;
    for (int j = 0; j < uLightSteps; ++j) {
        vec3 q = p + uLightDirection * ((float(j) + 0.5) * uShadowStep);
        if (!InsideBox(q)) break;  // no density outside: exact
        float sdf = ShapeDistance(q);
#ifndef NAIVE
        if (sdf > 0.0) {
            j += SkippableSteps(sdf, uShadowStep);
            continue;
        }
        if (depth > 8.0) break;  // transmittance below 0.0004
#endif
        if (sdf < 0.0) depth += CloudDensity(q, sdf) * uSigmaExtinction * uShadowStep;
    }
    return depth;
}

float HenyeyGreenstein(float cosAngle, float g) {
    float d = 1.0 + g * g - 2.0 * g * cosAngle;
    return (1.0 - g * g) / (kFourPi * d * sqrt(d));
}

// Phase relative to isotropic scattering: a broad forward lobe and the silver lining, a narrow lobe
// around the sun whose width grows with silverSpread.
float Phase(float cosAngle) {
    return kFourPi * (0.85 * HenyeyGreenstein(cosAngle, 0.3) + 0.15 * HenyeyGreenstein(cosAngle, uSilverG));
}

struct MarchResult {
    vec4 cloud;        // premultiplied light, opacity
    float cloudDepth;  // distance along the ray where the cloud's light comes from (opacity-weighted)
};

// Marches the span [tNear, tFar] of the ray in uViewSteps steps starting `jitter` of a step in. A ray that
// meets no cloud takes `rayEnd` (where it stops, in front of the camera) as its cloud depth: the span's end
// may lie behind the camera, and reprojected from there it would pick up history of another view.
MarchResult MarchClouds(vec3 origin, vec3 direction, float tNear, float tFar, float rayEnd, float jitter) {
    MarchResult result = MarchResult(vec4(0.0), rayEnd);
    if (tFar <= tNear) return result;
    float stepLength = (tFar - tNear) / float(uViewSteps);
    float phase = Phase(dot(direction, uLightDirection));
    float transmittance = 1.0;
    vec3 light = vec3(0.0);
    float depthSum = 0.0;
    float weightSum = 0.0;
    for (int i = 0; i < uViewSteps; ++i) {
        float t = tNear + (float(i) + jitter) * stepLength;
        vec3 p = origin + direction * t;
        float sdf = ShapeDistance(p);
#ifndef NAIVE
        if (sdf > 0.0) {
            i += SkippableSteps(sdf, stepLength);
            continue;
        }
#endif
        if (sdf >= 0.0) continue;
        float density = CloudDensity(p, sdf);
        if (density <= 0.0) continue;
        float extinction = density * uSigmaExtinction;
        vec3 source = density * uSigmaScattering *
                      (uMainLight * (phase * exp(-LightOpticalDepth(p))) + uAmbientLight);
        float stepTransmittance = exp(-extinction * stepLength);
        // Light scattered within the step, integrated for constant density (energy-conserving).
        light += transmittance * source * ((1.0 - stepTransmittance) / extinction);
        float absorbed = transmittance * (1.0 - stepTransmittance);
        depthSum += t * absorbed;
        weightSum += absorbed;
        transmittance *= stepTransmittance;
#ifndef NAIVE
        if (transmittance < 0.003) break;
#endif
    }
    result.cloud = vec4(light, 1.0 - transmittance);
    if (weightSum > 0.0) result.cloudDepth = depthSum / weightSum;
    return result;
}

// Where the ray stops, along the ray: at the scene's depth or the far plane, whichever comes first.
float RayEnd(vec3 direction, float sceneDepth) {
    return min(sceneDepth, uFar) / max(dot(direction, uCameraForward), 1e-4);
}

// The span of the ray that clouds may fill: inside the box, past the near plane, before the scene's depth
// (and the far plane). Depths are along the camera's axis, so they are divided by the ray's cosine.
vec2 VisibleSpan(vec3 direction, float sceneDepth) {
    float cosine = max(dot(direction, uCameraForward), 1e-4);
    vec2 box = BoxSpan(uCameraPosition, direction);
    return vec2(max(box.x, uNear / cosine), min(box.y, RayEnd(direction, sceneDepth)));
}

// The scene's linear eye depth at a point of the viewport (nearest texel; the host's texture is never
// filtered).
float SceneDepthAt(vec2 uv) {
    ivec2 size = textureSize(uSceneDepth, 0);
    return texelFetch(uSceneDepth, clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1), 0).r;
}
