// A surface of a room that is filling with water: tinted below a rippling line, and netted with moving light.
in vec3 position;
in vec2 uv;
in vec4 color;
in vec4 litColor;

uniform sampler2D picture;
uniform vec4 _VColorBlendOffset;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform float _Drift;

out vec4 result;

// The water's height in the world when the offset is zero.
const float kLevel = 1.6;
const float kFoamWidth = 0.035;

void main() {
#ifdef UNLIT
  result = color;
#else
  result = litColor;
#endif
#ifdef TEXTURED
  result *= texture(picture, uv);
#endif

  float ripple = 0.03 * sin(position.x * 9.0 + _Drift * 2.0);
  float depth = kLevel + _VColorBlendOffset.y + ripple - position.y * _VColorBlendOffset.x;
  vec2 place = vec2(position.x, position.y + 0.7 * position.z) * 11.0;
  vec2 waves = sin(place + 1.1 * sin(place.yx * 0.83 + _Drift));
  float net = max(0.0, 1.0 - 2.6 * abs(waves.x + waves.y));

  vec3 water = mix(_ShallowColor.rgb, _DeepColor.rgb, clamp(depth * 0.5, 0.0, 1.0));
  float brightness = dot(result.rgb, vec3(0.3, 0.55, 0.15));
  vec3 sunk = mix(result.rgb, water * (0.1 + brightness), 0.72) + 0.11 * net * net;
  sunk = mix(vec3(1.0), sunk, smoothstep(0.0, kFoamWidth, depth));
  result.rgb = mix(result.rgb, sunk, smoothstep(-0.006, 0.0, depth));
#ifdef OPAQUE
  result.a = 1.0;
#endif
}
