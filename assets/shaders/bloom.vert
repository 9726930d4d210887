#include "cover.glsl"
uniform vec4 uRegion;
out vec2 vUv;

void main() {
  vec2 corner = CoverCorner();
  vUv = uRegion.xy + (corner * 0.5 + 0.5) * uRegion.zw;
  gl_Position = vec4(corner, 0.0, 1.0);
}
