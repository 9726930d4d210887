// A mesh's bare shape: for shadow maps, and spread out in eight directions for outlines.
layout(location = 0) in vec3 aPosition;
#ifdef POSED
layout(location = 1) in vec4 aNormal;
#include "pose.glsl"
#endif
#ifdef INSTANCED
#include "instance.glsl"
#endif
uniform mat4 uToClip;
uniform vec2 uSpread;

void main() {
#ifdef POSED
  vec3 world, normal;
  Posed(aPosition, aNormal.xyz, world, normal);
  gl_Position = uToClip * vec4(world, 1.0);
#elif defined(INSTANCED)
  gl_Position = uToClip * (InstancePlacement() * vec4(aPosition, 1.0));
#else
  gl_Position = uToClip * vec4(aPosition, 1.0);
#endif
#ifndef DEPTH_ONLY
  float angle = float(gl_InstanceID) * radians(45.0);
  gl_Position.xy += vec2(cos(angle), sin(angle)) * uSpread * gl_Position.w;
  // A little nearer, so that the ground does not swallow the line where the shape stands on it.
  gl_Position.z -= 0.004;
#endif
}
