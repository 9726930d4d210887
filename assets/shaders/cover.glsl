// The corner of one clockwise triangle that covers the viewport.
vec2 CoverCorner() { return vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0); }
