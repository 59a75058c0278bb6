in vec2 uv;
in vec4 color;
uniform sampler2D picture;
uniform float _Arc1;
out vec4 result;

void main() {
  float angle = 180.0 - degrees(atan(uv.x - 0.5, uv.y - 0.5));
  result = color * texture(picture, uv);
  result.a *= step(angle, _Arc1);
}
