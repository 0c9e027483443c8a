#version 300 es
// Composes the clouds over the camera's image. The cloud texture holds, per pixel, the clouds' light
// already multiplied by their coverage in rgb and their opacity (1 - transmittance) in a: the picture is
// scene * (1 - a) + rgb. A transparent pixel is (0, 0, 0, 0). Draw full screen with FullScreen.vert.
precision mediump float;

uniform sampler2D _MainTex;       // the camera's image
uniform sampler2D _CloudTexture;  // drawn by the cloud library

in vec2 vUv;
out vec4 fragColor;

void main() {
    vec4 scene = texture(_MainTex, vUv);
    vec4 cloud = texture(_CloudTexture, vUv);
    fragColor = vec4(scene.rgb * (1.0 - cloud.a) + cloud.rgb, scene.a);
}
