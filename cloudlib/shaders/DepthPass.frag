#version 300 es
// Depth pass for the cloud library: turns the camera's depth buffer into the depth texture the library reads,
// one channel of linear eye depth in world units (distance along the camera's view axis). Where the depth
// buffer is cleared (sky) the result is the far distance. Draw full screen with FullScreen.vert into the
// depth texture (one 16-bit float channel).
precision highp float;

uniform highp sampler2D _CameraDepthTexture;  // window depth 0..1 (OpenGL: clip z -1..1)
uniform vec2 _ClipPlanes;                     // near, far (world units)

in vec2 vUv;
out vec4 fragColor;

void main() {
    float n = _ClipPlanes.x;
    float f = _ClipPlanes.y;
    float z = texture(_CameraDepthTexture, vUv).r * 2.0 - 1.0;
    fragColor = vec4(2.0 * n * f / (f + n - z * (f - n)), 0.0, 0.0, 1.0);
}
