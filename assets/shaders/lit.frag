// A wrapped key light with a warm shadow side, one highlight and a rim. Every line here is paid for at each pixel,
// often without a GPU, which is why powers are written as products.
in vec3 position;
in vec3 normal;
in vec3 toEye;
in vec2 uv;
in vec4 color;
in vec4 litColor;
#if defined(TWO_SIDED) && defined(MATTE)
in vec4 backLitColor;
#endif

uniform sampler2D picture;
uniform sampler2D _NormalMap;
uniform vec3 toLight;
uniform vec4 lightColor;
uniform vec4 ambient;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform float _Cutoff;
uniform float _Glossiness;
uniform float _Metallic;

out vec4 result;

const vec3 kRimColor = vec3(0.26, 0.2, 0.2);
// Light that has passed through skin, and keeps its shadows warm.
const vec3 kSkinGlow = vec3(0.1, 0.055, 0.04);

float Fourth(float x) {
  x *= x;
  return x * x;
}

vec3 SurfaceNormal() {
  vec3 n = normalize(normal);
#ifdef TWO_SIDED
  if (!gl_FrontFacing) n = -n;
#endif
#ifdef NORMAL_MAP
  // Meshes carry no tangents; the change of place and uv from pixel to pixel gives them.
  vec4 bump = texture(_NormalMap, uv);
  vec2 tilt = (bump.xy * 2.0 - 1.0) * bump.a;
  vec3 across = cross(dFdy(position), n);
  vec3 along = cross(n, dFdx(position));
  vec3 u = across * dFdx(uv.x) + along * dFdy(uv.x);
  vec3 v = across * dFdx(uv.y) + along * dFdy(uv.y);
  n = normalize(n + (v * tilt.y - u * tilt.x) * inversesqrt(max(max(dot(u, u), dot(v, v)), 1e-30)));
#endif
  return n;
}

// What polished metal mirrors: a bright ceiling, a dark band at the horizon, a pale floor and two tall windows.
float Surroundings(vec3 direction) {
  float height = direction.y + 0.25 * direction.x;
  float sky = smoothstep(-0.1, 0.35, height);
  float ground = smoothstep(0.2, 0.9, -height);
  float windows = smoothstep(0.3, 0.05, abs(abs(direction.x + 0.12) - 0.62));
  return 0.62 + 0.4 * sky + 0.28 * ground + 0.28 * windows;
}

void main() {
#ifdef MATTE
  vec4 base = litColor;
#ifdef TWO_SIDED
  if (!gl_FrontFacing) base = backLitColor;
#endif
#else
  vec4 base = color;
#endif
#ifdef TEXTURED
  base *= texture(picture, uv);
#endif
#ifdef ALPHA_CUT
  // What is clearer than the cut-off is not there, and the rest is opaque.
  if (base.a < _Cutoff) discard;
#endif
  vec3 lit = base.rgb;

#ifndef MATTE
  float gloss = _Glossiness;
#ifdef OPAQUE
  gloss *= base.a;
#endif
  vec3 n = SurfaceNormal();
  float light = smoothstep(-0.25, 1.0, dot(n, toLight));
  vec3 shading = mix(ambient.rgb, lightColor.rgb, light);
#ifdef SKIN
  shading += kSkinGlow * (1.0 - light * light);
#endif
  lit *= shading;
  float offCentre = 1.0 - dot(n, normalize(toLight + toEye));
  float highlight = Fourth(max(1.0 - offCentre * (3.0 + 20.0 * gloss), 0.0)) * gloss * 0.6;
  float edge = 1.0 - abs(dot(n, toEye));
#ifdef METAL
  float mirrored = mix(0.85, Surroundings(reflect(-toEye, n)), min(1.0, 0.4 + gloss));
  // Where it is dark, metal deepens in its own colour rather than greying.
  lit = mix(lit, base.rgb * mix(base.rgb, vec3(1.0), min(mirrored, 1.0)) * mirrored, _Metallic);
#endif
  lit += highlight + kRimColor * (edge * edge * edge) * (base.rgb + 0.25);
#ifndef OPAQUE
  // A highlight on glass shows however clear the glass is.
  base.a += highlight * min(1.0, base.a * 4.0);
#endif
#endif

  vec3 glow = _EmissionColor.rgb;
#ifdef EMISSION_MAP
  glow *= texture(_EmissionMap, uv).rgb;
#endif
  result = vec4(lit + glow, base.a);
#ifdef OPAQUE
  result.a = 1.0;
#endif
}
