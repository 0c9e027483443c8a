// Marches the clouds of one pixel of the history grid. The real pass marches one pixel of every 2x2 block
// (uPixelStride 2, uPixelOffset the block's pixel of this frame); the naive pass marches every pixel.
uniform ivec2 uPixelStride;
uniform ivec2 uPixelOffset;
uniform ivec2 uGridSize;   // pixels of the grid the rays are spread over
uniform int uJitterRound;  // advances the jitter between visits of the same pixel

layout(location = 0) out vec4 outCloud;
layout(location = 1) out vec4 outAux;  // cloud depth, scene depth

float InterleavedGradientNoise(vec2 pixel) {
    return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715))));
}

void main() {
    ivec2 pixel = min(ivec2(gl_FragCoord.xy) * uPixelStride + uPixelOffset, uGridSize - 1);
    vec2 uv = (vec2(pixel) + 0.5) / vec2(uGridSize);
    vec3 direction = RayDirection(uv);
    float sceneDepth = SceneDepthAt(uv);
    vec2 span = VisibleSpan(direction, sceneDepth);
#ifdef NAIVE
    float jitter = 0.5;
#else
    float jitter = fract(InterleavedGradientNoise(vec2(pixel)) + float(uJitterRound) * 0.618034);
#endif
    MarchResult march = MarchClouds(uCameraPosition, direction, span.x, span.y, RayEnd(direction, sceneDepth), jitter);
#ifdef COUNT_SAMPLES
    outCloud = vec4(gSamples, 0.0, 0.0, 1.0);
#else
    outCloud = march.cloud;
#endif
    outAux = vec4(march.cloudDepth, sceneDepth, 0.0, 0.0);
}
