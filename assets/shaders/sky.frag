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

  vec2 onCeiling = ray.xz / (max(ray.y, 0.0) + 0.3);
  float thickness = textureLod(uNoise, onCeiling * 0.2 + uSeconds * vec2(0.001, 0.00025), 0.0).r;
  float depth = thickness - (1.0 - uCloudCover * 1.2);
  float cloud = clamp(depth * 7.0, 0.0, 1.0) * clamp(ray.y * 9.0 - 0.3, 0.0, 1.0);
  vec3 cloudColor = mix(uCloudColor, uZenith, clamp(depth * 0.45 - 0.08, 0.0, 1.0));
  oColor = vec4(mix(color, cloudColor, cloud * 0.94), 1.0);
}
