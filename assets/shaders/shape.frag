#ifdef DEPTH_ONLY
void main() {}
#else
uniform vec4 uColor;
out vec4 oColor;

void main() { oColor = uColor; }
#endif
