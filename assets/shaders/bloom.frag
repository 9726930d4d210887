// Three passes: PICK keeps what is bright, BLUR smears it along uStep, and the plain one adds it to the scene.
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uStrength;
in vec2 vUv;
out vec4 oColor;

vec3 At(vec2 steps) { return texture(uSource, vUv + steps * uStep).rgb; }

// Blue counts for less, since the night's own light is blue.
vec3 Bright(vec3 color) { return color * color * smoothstep(0.66, 0.95, max(max(color.r, color.g), color.b * 0.8)); }

void main() {
#if defined(PICK)
  oColor = vec4((Bright(At(vec2(-1.0))) + Bright(At(vec2(1.0)))) * 0.5, 1.0);
#elif defined(BLUR)
  vec3 sum = At(vec2(0.0)) * 0.26;
  sum += (At(vec2(1.2)) + At(vec2(-1.2))) * 0.24;
  sum += (At(vec2(3.0)) + At(vec2(-3.0))) * 0.13;
  oColor = vec4(sum, 1.0);
#else
  // Partly over the scene and not only on top of it, so that a lit window keeps its colour.
  vec3 halo = At(vec2(0.0)) * uStrength;
  oColor = vec4(halo, min(max(halo.r, max(halo.g, halo.b)), 1.0) * 0.8);
#endif
}
