layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;

out vec4 vColor;

void main() {
  gl_Position = position;
  vColor = vec4(color.rgb * color.a, color.a);
}
