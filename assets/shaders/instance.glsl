// Copies of one mesh, each four texels from uFirstInstance on: the rows of its placement's upper three, then its tint.
// A row of the texture holds 192 copies.
uniform highp sampler2D uInstances;
uniform int uFirstInstance;

ivec2 InstanceTexel() {
  int copy = uFirstInstance + gl_InstanceID;
  return ivec2(copy % 192 * 4, copy / 192);
}

mat4 InstancePlacement() {
  ivec2 at = InstanceTexel();
  return transpose(mat4(texelFetch(uInstances, at, 0), texelFetch(uInstances, at + ivec2(1, 0), 0),
                        texelFetch(uInstances, at + ivec2(2, 0), 0), vec4(0.0, 0.0, 0.0, 1.0)));
}

vec4 InstanceTint() { return texelFetch(uInstances, InstanceTexel() + ivec2(3, 0), 0); }
