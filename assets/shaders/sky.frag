#include "air.glsl"
uniform sampler2D uNoise;
uniform vec3 uCloudColor;
uniform float uCloudCover;
uniform float uStars;
in vec3 vRay;
out vec4 oColor;

// One star in some of the cells of a grid that the sky's sphere cuts through.
float Star(vec3 ray) {
  vec3 cell = floor(ray * 70.0);
  vec3 mixed = fract(cell * vec3(0.1031, 0.1137, 0.0973));
  mixed += dot(mixed, mixed.yzx + 33.33);
  float chance = fract((mixed.x + mixed.y) * mixed.z);
  vec3 offset = ray * 70.0 - cell - 0.5;
  float twinkle = 0.7 + abs(fract(uSeconds * 0.25 + chance * 90.0) - 0.5);
  return max(1.0 - dot(offset, offset) * 36.0, 0.0) * max(chance * 2.5 - 1.25, 0.0) * twinkle;
}

// Above 0 inside a cloud.
float Cloud(vec2 onCeiling) {
  float thickness = textureLod(uNoise, onCeiling * 0.22 + uSeconds * vec2(0.001, 0.00025), 0.0).r;
  return max(thickness - (1.0 - uCloudCover * 1.08), 0.0);
}

void main() {
  vec3 ray = normalize(vRay);
  float height = SkyHeight(ray.y);
  vec3 color = mix(mix(uFogColor, uHorizon, min(height * 4.0, 1.0)), uZenith, height);

  float towardSun = dot(ray, uToSun);
  float disc = clamp((towardSun - 0.9990) * 9000.0, 0.0, 1.0);
  float halo = max(towardSun * 10.0 - 9.0, 0.0);
  color += uSunLight * (halo * halo * halo * 0.35 + disc * 8.0);
#ifdef STARS
  color += Star(ray) * uStars * height;
#endif

  // The same shapes twice: white tops, and a little lower their shaded undersides.
  vec2 onCeiling = ray.xz / (max(ray.y, 0.0) + 0.35);
  float top = Cloud(onCeiling * 1.035);
  float underside = Cloud(onCeiling);
  float cloud = clamp(max(top, underside) * 5.0, 0.0, 1.0) * clamp(ray.y * 8.0 - 0.3, 0.0, 1.0);
  vec3 cloudColor = mix(uCloudColor, uZenith, clamp((underside - top) * 0.5 + underside * 0.12, 0.0, 0.26));
  oColor = vec4(mix(color, cloudColor, cloud * 0.96), 1.0);
}
