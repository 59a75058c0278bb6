in vec2 uv;
in vec4 color;
uniform sampler2D picture;
uniform float _Cutoff;
out vec4 result;

void main() {
  result = color;
#ifdef TEXTURED
  result *= texture(picture, uv);
#endif
#ifdef ALPHA_CUT
  // What is clearer than the cut-off is not there, and the rest is opaque.
  if (result.a < _Cutoff) discard;
#endif
#ifdef OPAQUE
  result.a = 1.0;
#endif
}
