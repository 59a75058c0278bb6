// The vertex shader of every material. A fragment shader declares only the outputs that it reads.
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 toWorld;  // The rows of the matrix, so that vectors multiply from the left.
layout(location = 7) in vec4 tint;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec4 lightColor;
uniform vec4 ambient;
uniform vec4 _Color;

out vec3 position;
out vec3 normal;
out vec3 toEye;
out vec2 uv;
out vec4 color;
out vec4 litColor;
#if defined(TWO_SIDED) && defined(MATTE)
out vec4 backLitColor;
#endif

void main() {
  position = vec4(vertexPosition, 1.0) * toWorld;
  gl_Position = viewProjection * vec4(position, 1.0);
  // Dividing by the squared scales keeps the normal upright on a stretched surface.
  mat3 turn = mat3(toWorld);
  vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
  normal = normalize((vertexNormal / max(squaredScale, 1e-12)) * turn);
  toEye = normalize(eye - position);
  uv = vertexUv;
  color = vertexColor * tint * _Color;
  litColor = color * vec4(mix(ambient.rgb, lightColor.rgb, smoothstep(-0.25, 1.0, dot(normal, toLight))), 1.0);
#if defined(TWO_SIDED) && defined(MATTE)
  // The back of a two-sided surface faces the other way.
  backLitColor = color * vec4(mix(ambient.rgb, lightColor.rgb, smoothstep(-0.25, 1.0, -dot(normal, toLight))), 1.0);
#endif
}
