// The sky's colours and the sun, for the sky itself and for what fades into it or mirrors it.
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform float uSeconds;

// 0 at the horizon and 1 overhead, for a direction with this y. It rises early: a street shows only the low sky.
float SkyHeight(float y) {
  float low = 1.0 - clamp(y, 0.0, 1.0);
  low *= low;
  return 1.0 - low * low * low;
}
