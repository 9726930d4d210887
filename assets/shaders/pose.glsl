// Vertices that follow up to four transforms of a palette. Each transform is three texels, the rows of its upper
// three, and a row of the texture holds 256 of them.
uniform highp sampler2D uPoses;
layout(location = 5) in uvec4 aPoses;
layout(location = 6) in vec4 aWeights;

mat4 PoseOf(uint pose) {
  ivec2 at = ivec2(int(pose % 256u) * 3, int(pose / 256u));
  return transpose(mat4(texelFetch(uPoses, at, 0), texelFetch(uPoses, at + ivec2(1, 0), 0),
                        texelFetch(uPoses, at + ivec2(2, 0), 0), vec4(0.0, 0.0, 0.0, 1.0)));
}

// Turns normals as the transform turns surfaces, but for their length; a mirror turns them back out.
mat3 NormalTurn(mat3 m) {
  mat3 turn = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return dot(m[0], turn[0]) < 0.0 ? -turn : turn;
}

void Posed(vec3 position, vec3 normal, out vec3 world, out vec3 turned) {
  world = vec3(0.0);
  turned = vec3(0.0);
  // The weights that count come first, so the loop ends at the first that does not: a vertex that follows one bone
  // costs one transform.
  for (int i = 0; i < 4; ++i) {
    float weight = aWeights[i];
    if (i > 0 && weight == 0.0) break;
    mat4 pose = PoseOf(aPoses[i]);
    world += (pose * vec4(position, 1.0)).xyz * weight;
    turned += NormalTurn(mat3(pose)) * normal * weight;
  }
  turned = dot(turned, turned) > 0.0 ? normalize(turned) : vec3(0.0, 1.0, 0.0);
}
