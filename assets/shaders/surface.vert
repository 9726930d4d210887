#define VARYING out
#include "surface.glsl"
#ifdef POSED
#include "pose.glsl"
#endif
#ifdef INSTANCED
#include "instance.glsl"
#endif

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aGlow;
layout(location = 4) in vec2 aUv;

uniform mat4 uWorldToClip;
uniform mat4 uPlacement;
uniform mat4 uNormalPlacement;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform float uGlow;
uniform vec4 uFogPlane;  // All zero for a draw that stands clear of the fog.
uniform mat4 uNearMap;
uniform mat4 uFarMap;
uniform mat4 uLampMap;

// Looked up a little off the surface, or it would shade itself in stripes.
vec4 InMap(mat4 map, vec3 world, vec3 normal, vec3 toLight, float texel) {
  return map * vec4(world + (normal * 1.6 + toLight * 0.8) * texel, 1.0);
}

void main() {
#if defined(INSTANCED)
  mat4 instance = InstancePlacement();
  vec3 world = (instance * vec4(aPosition, 1.0)).xyz;
  vec3 normal = normalize(mat3(instance) * aNormal.xyz);
#elif defined(PLACED)
  vec3 world = (uPlacement * vec4(aPosition, 1.0)).xyz;
  vec3 normal = normalize(mat3(uNormalPlacement) * aNormal.xyz);
#elif defined(POSED)
  vec3 world, normal;
  Posed(aPosition, aNormal.xyz, world, normal);
#else
  vec3 world = aPosition;
  vec3 normal = aNormal.xyz;
#endif
  gl_Position = uWorldToClip * vec4(world, 1.0);

#if defined(EDITING) || defined(GRID)
  vEdgeDistances = aColor;
  vec4 tint = uColor;
#else
  vec4 tint = aColor * uColor;
#endif
#ifdef INSTANCED
  tint *= InstanceTint();
#endif

  // What glows shows the glow's colour in place of its own.
  vec3 glow = aGlow.rgb * uGlow;
  vColor = tint.rgb * max(1.0 - max(glow.r, max(glow.g, glow.b)), 0.0);
#ifndef EMISSION_TEXTURE
  glow += uEmission;
#endif

#ifndef UNLIT
  // Walls along x get a little less than walls along z, so that a corner shows in the shade too.
  vec3 light = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.4 + 0.6) * (1.0 - 0.14 * normal.x * normal.x);
  float sun = max(dot(normal, uToSun), 0.0);
#ifdef SUN_SHADOWS
  vSun = sun;
  vInNearMap = InMap(uNearMap, world, normal, uToSun, uSunTexels.x).xyz;
  vInFarMap = InMap(uFarMap, world, normal, uToSun, uSunTexels.y).xyz;
#else
  light += uSunLight * sun;
#endif
#ifdef PIXEL_LIGHT
  vLight = light;
#else
  vColor *= Shine(light);
#endif
#endif

#ifdef LATE_GLOW
  vGlow = glow;
#else
  vColor += glow;
#endif
#ifdef BLENDED
  vAlpha = tint.a;
#endif
#if defined(MAIN_TEXTURE) || defined(EMISSION_TEXTURE)
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
  vFog = vec2(dot(uFogPlane, vec4(world, 1.0)), SkyHeight(normalize(world - uEye).y));
#if defined(LAMPS) || defined(WATER)
  vWorld = world;
#endif
#ifdef LAMPS
  vNormal = normal;
#endif
#ifdef LAMP_SHADOWS
  vInLampMap = InMap(uLampMap, world, normal, vec3(0.0, 1.0, 0.0), uLampTexel.x);
#endif
}
