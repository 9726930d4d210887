layout(location = 0) in vec4 position;
layout(location = 1) in vec2 atlasUv;
layout(location = 2) in vec2 spriteUv;
layout(location = 3) in vec4 color;

out vec2 vAtlasUv;
out vec4 vColor;
#ifdef PICTURE
out vec2 vSpriteUv;
#endif

void main() {
  gl_Position = position;
  vAtlasUv = atlasUv;
  vColor = vec4(color.rgb * color.a, color.a);
#ifdef PICTURE
  vSpriteUv = spriteUv;
#endif
}
