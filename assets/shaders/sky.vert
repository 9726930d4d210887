#include "cover.glsl"
uniform mat4 uScreenToRay;
out vec3 vRay;

void main() {
  vec2 corner = CoverCorner();
  vRay = (uScreenToRay * vec4(corner, 1.0, 0.0)).xyz;
  gl_Position = vec4(corner, 1.0, 1.0);
}
