// Letters, corners and shadows all come out of one atlas, so a plain widget costs a single look-up a pixel.
uniform sampler2D atlas;

in vec2 vAtlasUv;
in vec4 vColor;
out vec4 result;

#ifdef PICTURE
uniform sampler2D sprite;
uniform float spriteIsPremultiplied;
uniform vec4 roundClip;  // Centre and half size, in pixels.
uniform float roundClipRadius;

in vec2 vSpriteUv;  // Far below 0 where there is no sprite.

float RoundClipCoverage() {
  vec2 corner = abs(gl_FragCoord.xy - roundClip.xy) - roundClip.zw + roundClipRadius;
  return clamp(roundClipRadius + 0.5 - length(max(corner, 0.0)), 0.0, 1.0);
}
#endif

void main() {
  result = vColor * texture(atlas, vAtlasUv).a;
#ifdef PICTURE
  vec4 texel = texture(sprite, vSpriteUv);
  texel.rgb *= max(texel.a, spriteIsPremultiplied);
  if (vSpriteUv.x > -8.0) result *= texel;
  if (roundClipRadius > 0.0) result *= RoundClipCoverage();
#endif
}
