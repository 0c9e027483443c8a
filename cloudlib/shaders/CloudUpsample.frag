// Fills the host's cloud texture from the history grid: bilinear, but a history pixel counts less the more
// its scene depth differs from this pixel's, so clouds do not bleed across the edges of the room and hills.
uniform highp sampler2D uHistoryCloud;
uniform highp sampler2D uHistoryAux;
uniform ivec2 uGridSize;
uniform ivec2 uOutputSize;

layout(location = 0) out vec4 outCloud;

void main() {
    vec2 uv = gl_FragCoord.xy / vec2(uOutputSize);
    float depth = SceneDepthAt(uv);
    vec2 grid = uv * vec2(uGridSize) - 0.5;
    ivec2 base = ivec2(floor(grid));
    vec2 f = grid - vec2(base);
    vec4 sum = vec4(0.0);
    float weightSum = 0.0;
    for (int i = 0; i < 4; ++i) {
        ivec2 corner = ivec2(i & 1, i >> 1);
        ivec2 texel = clamp(base + corner, ivec2(0), uGridSize - 1);
        vec2 bilinear = mix(1.0 - f, f, vec2(corner));
        float relative = abs(texelFetch(uHistoryAux, texel, 0).y - depth) / max(depth, 1e-3);
        float weight = bilinear.x * bilinear.y / (1.0 + 400.0 * relative * relative);
        sum += weight * texelFetch(uHistoryCloud, texel, 0);
        weightSum += weight;
    }
    outCloud = weightSum > 1e-6 ? sum / weightSum : texelFetch(uHistoryCloud, clamp(ivec2(grid + 0.5), ivec2(0), uGridSize - 1), 0);
}
