uniform sampler2D uTexture;

in vec4 vUvAndEdge;
in vec4 vColor;
out vec4 oColor;

#ifdef MASKED
uniform sampler2D uMaskShape;
uniform vec4 uMask;  // Half the size, the corner radius, and pixels to a unit.
uniform float uOutside;
in vec2 vInMask;

float MaskCoverage() {
  vec2 corner = abs(vInMask) - uMask.xy + uMask.z;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - uMask.z;
  float shape = texture(uMaskShape, 0.5 + vInMask / max(uMask.xy, 0.001) * vec2(0.5, -0.5)).a;
  return abs(uOutside - shape * clamp(0.5 - outside * uMask.w, 0.0, 1.0));
}
#endif

void main() {
  vec4 texel = texture(uTexture, vUvAndEdge.xy);
  // Leaves a picture's alpha as it is, and turns a letter's distance field into an edge one pixel wide.
  texel.a = clamp(texel.a * vUvAndEdge.z + vUvAndEdge.w, 0.0, 1.0);
  oColor = texel * vColor;
#ifdef MASKED
  oColor.a *= MaskCoverage();
#endif
}
