// What the two stages of the surface shader share; each defines VARYING first.
// Light is worked out for each vertex, which is exact on flat faces, unless shadows or lamps vary across a face.
#include "air.glsl"

#if defined(SUN_SHADOWS) || defined(LAMPS)
#define PIXEL_LIGHT
#endif
#if defined(MAIN_TEXTURE) || defined(PIXEL_LIGHT) || defined(WATER)
#define LATE_GLOW
#endif

uniform vec3 uEye;
uniform vec3 uEmission;

VARYING vec3 vColor;
#if defined(EDITING) || defined(GRID)
VARYING vec4 vEdgeDistances;
#endif
#ifdef BLENDED
VARYING float vAlpha;
#endif
#ifdef LATE_GLOW
VARYING vec3 vGlow;
#endif
#if defined(MAIN_TEXTURE) || defined(EMISSION_TEXTURE)
VARYING vec2 vUv;
#endif
VARYING vec2 vFog;  // How much, and how high in the sky.
#ifdef PIXEL_LIGHT
VARYING vec3 vLight;
#endif
#if defined(LAMPS) || defined(WATER)
VARYING vec3 vWorld;
#endif
#ifdef LAMPS
VARYING vec3 vNormal;
#endif
#ifdef SUN_SHADOWS
uniform vec3 uSunTexels;  // A texel of the near and the far map in world units, and in the map's own.
VARYING float vSun;
VARYING vec3 vInNearMap;
VARYING vec3 vInFarMap;
#endif
#ifdef LAMP_SHADOWS
uniform vec2 uLampTexel;  // A texel in world units, and the blur in the map's own.
VARYING vec4 vInLampMap;
#endif

// From an amount of light to a factor for colours. The limit keeps a wall that faces a low sun from bleaching.
vec3 Shine(vec3 light) { return sqrt(min(light, 1.15)); }
