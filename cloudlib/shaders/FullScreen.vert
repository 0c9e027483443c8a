#version 300 es
// One triangle that covers the viewport; no vertex buffer needed (draw 3 vertices).
// vUv runs 0..1 over the viewport.
out vec2 vUv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
