#define VARYING in
#include "surface.glsl"

uniform sampler2D uMainTexture;
uniform sampler2D uEmissionTexture;
uniform float uFogTint;  // 1 to fade into the fog's colour, 0 to fade out.
out vec4 oColor;

// The share of light that gets through, from four filtered comparisons round a place in a map.
float Blurred(highp sampler2DShadow depths, vec3 place, vec2 reach) {
  return 0.25 * (texture(depths, place + vec3(vec2(-0.4, -1.0) * reach, 0.0)) +
                 texture(depths, place + vec3(vec2(1.0, -0.4) * reach, 0.0)) +
                 texture(depths, place + vec3(vec2(0.4, 1.0) * reach, 0.0)) +
                 texture(depths, place + vec3(vec2(-1.0, 0.4) * reach, 0.0)));
}

float Largest(vec3 v) { return max(v.x, max(v.y, v.z)); }

#ifdef SUN_SHADOWS
uniform highp sampler2DShadow uSunDepths;

float Sunlit() {
  bool near = Largest(abs(vInNearMap)) < 0.99;
  vec3 place = (near ? vInNearMap : vInFarMap) * 0.5 + 0.5;
  place.x = place.x * 0.5 + (near ? 0.0 : 0.5);
#ifdef SOFT_SHADOWS
  float lit = Blurred(uSunDepths, place, vec2(0.5, 1.0) * uSunTexels.z * (near ? 1.1 : 0.7));
#else
  float lit = texture(uSunDepths, place);
#endif
  return max(lit, smoothstep(0.8, 0.98, Largest(abs(vInFarMap))));
}
#endif

#ifdef LAMPS
uniform int uLampCount;
uniform vec4 uLampPlaces[4];  // w is one over the range squared.
uniform vec4 uLampLights[4];
uniform highp sampler2DShadow uLampDepths;

vec3 LampLight(int lamp) {
  vec3 toLamp = uLampPlaces[lamp].xyz - vWorld;
  float distanceSquared = dot(toLamp, toLamp) + 1e-4;
  float falloff = max(1.0 - distanceSquared * uLampPlaces[lamp].w, 0.0);
  float facing = max(dot(vNormal, toLamp) * inversesqrt(distanceSquared) * 0.75 + 0.25, 0.0);
  return uLampLights[lamp].rgb * (falloff * falloff * falloff * facing);
}

vec3 Lamplight() {
  vec3 light = LampLight(0);
#ifdef LAMP_SHADOWS
  vec3 place = vInLampMap.xyz / max(vInLampMap.w, 1e-4);
  float lit = Blurred(uLampDepths, place * 0.5 + 0.5, uLampTexel.yy);
  light *= vInLampMap.w > 0.0 ? max(lit, smoothstep(0.8, 1.0, max(abs(place.x), abs(place.y)))) : 1.0;
#endif
  for (int lamp = 1; lamp < uLampCount; ++lamp) light += LampLight(lamp);
  return light;
}
#endif

#ifdef WATER
uniform sampler2D uNoise;

vec3 Rippled(vec3 color) {
  vec2 slope = texture(uNoise, vWorld.xz * 0.09 + uSeconds * vec2(0.012, 0.005)).gb +
               texture(uNoise, vWorld.zx * vec2(0.13, -0.05) - uSeconds * vec2(0.014, 0.004)).gb - 1.0;
  vec3 ray = vWorld - uEye;
  float nearness = inversesqrt(dot(ray, ray));
  // Far ripples are smaller than a pixel, and would only flicker.
  slope *= min(nearness * 9.0, 1.0);
  vec3 mirrored = reflect(ray * nearness, normalize(vec3(slope.x * 0.3, 1.0, slope.y * 0.3)));
  float grazing = 1.0 - clamp(mirrored.y, 0.0, 1.0);
  grazing *= grazing;
  color = mix(color * (1.0 + slope.x * 0.14), mix(uZenith, uHorizon, grazing), grazing * grazing * 0.45);
  float crest = smoothstep(0.42, 0.55, slope.x + slope.y * 0.5);
  float glint = smoothstep(0.985, 0.995, dot(mirrored, uToSun));
  return mix(color, uHorizon, crest * 0.5) + uSunLight * glint;
}
#endif

#ifdef EDITING
uniform vec4 uOverrideColor;
uniform vec4 uFade;

// A selected quad is washed with amber and framed in it. Its opposite distances add up to 1; a white quad's to 2.
vec3 Marked(vec3 color) {
  const vec3 amber = vec3(1.0, 0.69, 0.125);
  float selected = step(vEdgeDistances.r + vEdgeDistances.b, 1.5);
  vec2 nearest = min(vEdgeDistances.rg, vEdgeDistances.ba);
  vec2 onEdge = clamp((0.07 - nearest) / (fwidth(vEdgeDistances.rg) + 1e-4) + 0.5, 0.0, 1.0);
  color = mix(color, amber, selected * mix(0.25, 1.0, max(onEdge.x, onEdge.y)));
  color = mix(color, uFade.rgb, uFade.a);
  return mix(color, uOverrideColor.rgb, uOverrideColor.a);
}
#endif

#ifdef GRID
// The second texture set runs from 0 to 1 across a face in b and along it in a; near either end lies the face's
// border, which is framed about two pixels wide whatever the distance.
float Framed() {
  vec2 across = vEdgeDistances.ba;
  vec2 nearest = min(across, 1.0 - across);
  vec2 pixel = fwidth(across) + 1e-5;
  vec2 onEdge = clamp((2.0 * pixel - nearest) / pixel + 0.5, 0.0, 1.0);
  return max(onEdge.x, onEdge.y);
}
#endif

void main() {
  vec4 color = vec4(vColor, 1.0);
#ifdef MAIN_TEXTURE
  color *= texture(uMainTexture, vUv);
#endif

#ifdef PIXEL_LIGHT
  vec3 light = vLight;
#ifdef SUN_SHADOWS
  light += uSunLight * (vSun * Sunlit());
#endif
#ifdef LAMPS
  light += Lamplight();
#endif
  color.rgb *= Shine(light);
#endif

#ifdef WATER
  color.rgb = Rippled(color.rgb);
#endif
#ifdef LATE_GLOW
  color.rgb += vGlow;
#endif
#ifdef EMISSION_TEXTURE
  color.rgb += uEmission * texture(uEmissionTexture, vUv).rgb;
#endif
#ifdef EDITING
  color.rgb = Marked(color.rgb);
#endif
#ifdef GRID
  color = mix(color, vec4(vColor, 1.0), Framed());
#endif

  color.rgb = mix(color.rgb, mix(uFogColor, uZenith, vFog.y) * uFogTint, clamp(vFog.x, 0.0, 1.0));

#ifdef BLENDED
  oColor = vec4(color.rgb, color.a * vAlpha);
#else
  oColor = vec4(color.rgb, 1.0);
#endif
}
