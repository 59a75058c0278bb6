in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;

void main() {
  result = color;
#ifdef TEXTURED
  result *= texture(picture, uv);
#endif
#ifdef OPAQUE
  result.a = 1.0;
#endif
}
