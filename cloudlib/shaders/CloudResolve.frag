// Builds this frame's history grid (and, when the grid is the cloud texture's size, the cloud texture too): the freshly marched pixel of each 2x2 block is blended into its
// reprojected history (a running mean of up to uMaxCount visits, so a still view converges); the other three
// keep their reprojected history, or borrow the block's fresh pixel where the history is gone (off screen,
// or the scene's depth there changed).
uniform highp sampler2D uMarchCloud;  // one pixel per 2x2 block
uniform highp sampler2D uMarchAux;
uniform highp sampler2D uHistoryCloud;
uniform highp sampler2D uHistoryAux;  // cloud depth, scene depth, visits
uniform ivec2 uGridSize;
uniform ivec2 uFreshOffset;
uniform bool uHistoryUsable;
uniform float uMaxCount;
uniform mat4 uPreviousViewProjection;

layout(location = 0) out vec4 outCloud;
layout(location = 1) out vec4 outAux;
layout(location = 2) out vec4 outPicture;  // a copy of outCloud, when a third target is attached

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 block = pixel / 2;
    bool fresh = min(block * 2 + uFreshOffset, uGridSize - 1) == pixel;
    vec4 marchCloud = texelFetch(uMarchCloud, block, 0);
    vec4 marchAux = texelFetch(uMarchAux, block, 0);
    vec2 uv = (vec2(pixel) + 0.5) / vec2(uGridSize);
    float sceneDepth = fresh ? marchAux.y : SceneDepthAt(uv);
    float depthGuess = fresh ? marchAux.x : texelFetch(uHistoryAux, pixel, 0).x;

    vec4 previous = uPreviousViewProjection * vec4(uCameraPosition + RayDirection(uv) * depthGuess, 1.0);
    vec2 previousUv = previous.xy / previous.w * 0.5 + 0.5;
    bool valid = uHistoryUsable && previous.w > 0.0 && all(greaterThanEqual(previousUv, vec2(0.0))) &&
                 all(lessThan(previousUv, vec2(1.0)));
    ivec2 previousPixel = clamp(ivec2(previousUv * vec2(uGridSize)), ivec2(0), uGridSize - 1);
    vec4 historyCloud = texelFetch(uHistoryCloud, previousPixel, 0);
    vec4 historyAux = texelFetch(uHistoryAux, previousPixel, 0);
    valid = valid && abs(historyAux.y - sceneDepth) <= 0.05 * sceneDepth + 0.01;

    if (fresh) {
        float visits = valid ? min(historyAux.z + 1.0, uMaxCount) : 1.0;
        float weight = 1.0 / visits;
        outCloud = valid ? mix(historyCloud, marchCloud, weight) : marchCloud;
        outAux = vec4(valid ? mix(historyAux.x, marchAux.x, weight) : marchAux.x, sceneDepth, visits, 0.0);
    } else if (valid) {
        outCloud = historyCloud;
        outAux = vec4(historyAux.x, sceneDepth, min(historyAux.z, uMaxCount), 0.0);
    } else {
        outCloud = marchCloud;
        outAux = vec4(marchAux.x, sceneDepth, 0.0, 0.0);
    }
    outPicture = outCloud;
}
