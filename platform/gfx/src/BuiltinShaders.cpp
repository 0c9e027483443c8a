/*
 * GLSL ES 3.00 sources for the renderer's built-in passes, kept as string literals. The shadow
 * pair writes depth from the light's position, and the mesh pair transforms the same vertices with
 * the same light matrix to look that depth up. The sky and blit fragments work with the
 * full-screen vertex stage, while the UI pair draws canvas quads. Attribute locations and uniform
 * names form the contract with the C++ side, so change both together. Each literal starts with its
 * #version line because GLSL allows nothing but blanks and comments before it.
 */
#include "BuiltinShaders.h"

namespace engine::gfx::shaders {

// The model matrix arrives as four columns in locations 4 to 7. Normals use the inverse transpose
// so they stay perpendicular under uneven scaling, such as the demo's half-length wall; their
// length is not kept, so the fragment stage normalises them.
const std::string_view meshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec2 uUvScale;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec4 vShadowPosition;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv * uUvScale;
  vColour = aColour;
  vShadowPosition = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Unlit surfaces skip the lighting but still receive fog. Normals flip on back faces, so both
// sides can be lit. Points outside the shadow map count as sunlit, and faces turned from the sun
// skip the lookup because their sun term is zero anyway. Lamp light falls with the square of the
// remaining range: at half the range a quarter is left. The max() calls guard divisions against a
// zero range, zero distance or equal fog limits. uToSun is used as given, so it must have unit
// length.
const std::string_view meshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec4 vShadowPosition;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform float uLit;
uniform float uSpecular;
uniform float uReceivesShadows;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowsOn;
uniform vec2 uShadowTexel;
uniform vec3 uFogColour;
uniform vec3 uFog; // start, end, on
uniform vec4 uLampPosition; // xyz, w: range
uniform vec3 uLampColour;
out vec4 fragColour;

vec3 lampLight(vec3 n) {
  vec3 toLamp = uLampPosition.xyz - vWorldPosition;
  float dist = length(toLamp);
  float fall = clamp(1.0 - dist / max(uLampPosition.w, 0.001), 0.0, 1.0);
  float wrapped = max(dot(n, toLamp / max(dist, 0.0001)) * 0.7 + 0.3, 0.0);
  return uLampColour * wrapped * fall * fall;
}

float sunVisibility() {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (uShadowsOn < 0.5 || uReceivesShadows < 0.5 || p.z >= 1.0 ||
      any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  float lit = 0.0;
  // Four bilinear compare taps: a soft 4x4 PCF footprint.
  lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
  lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
  lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
  lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
  return lit * 0.25;
}

void main() {
  vec4 base = uColour * vColour * texture(uTexture, vUv);
  vec3 colour = base.rgb;
  if (uLit > 0.5) {
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    float facing = max(dot(n, uToSun), 0.0);
    float visible = facing > 0.0 ? sunVisibility() : 1.0;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(normalize(uCameraPosition - vWorldPosition) + uToSun);
    float highlight = uSpecular * pow(max(dot(n, halfway), 0.0), 48.0) * facing;
    colour = base.rgb * (ambient + uSunColour * facing * visible + lampLight(n)) + uSunColour * highlight * visible;
  }
  float fog = uFog.z * clamp((distance(vWorldPosition, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColour = vec4(mix(colour, uFogColour, fog), base.a);
}
)";

// Must place vertices exactly as meshVertex computes vShadowPosition, or shadows drift away from
// their casters. It reuses the same attribute locations, leaving 1 to 3 unread.
const std::string_view shadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written without any fragment output. No texture is read, so a see-through texture still
// casts a solid shadow.
const std::string_view shadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex buffer, just a draw of three vertices. IDs 0, 1, 2 give corners (0,0), (2,0),
// (0,2), which map to clip positions (-1,-1), (3,-1), (-1,3). That single triangle covers the
// screen, with vUv running 0 to 1 across the visible part.
const std::string_view fullscreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Turns each pixel into a world direction by unprojecting a point on the far plane. Both gradients
// equal uHorizon at up = 0, so they meet without a seam, and the sign test keeps pow from
// receiving a negative base. uSunDisc is compared with a cosine: 0.999 would give a disc of about
// 2.6 degrees radius.
const std::string_view skyFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform float uSunDisc;
out vec4 fragColour;
void main() {
  vec4 farPoint = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - uCameraPosition);
  float up = direction.y;
  vec3 colour = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : mix(uHorizon, uGround, pow(-up, 0.4));
  float towardSun = max(dot(direction, uToSun), 0.0);
  colour += uSunColour * (0.25 * pow(towardSun, 24.0) + step(uSunDisc, towardSun));
  fragColour = vec4(colour, 1.0);
}
)";

// Alpha is copied too, so a blended blit can use the source's transparency.
const std::string_view blitFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColour;
void main() { fragColour = texture(uSource, vUv); }
)";

const std::string_view uiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Everything is multiplied by a texture sample, so a solid quad has to point at a white texel to
// show its own colour.
const std::string_view uiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv) * vColour; }
)";

}  // namespace engine::gfx::shaders
