layout(location = 0) in vec4 aClip;
layout(location = 1) in vec4 aUvAndEdge;
layout(location = 2) in vec2 aInMask;
layout(location = 3) in vec4 aColor;

out vec4 vUvAndEdge;
out vec2 vInMask;
out vec4 vColor;

void main() {
  gl_Position = aClip;
  vUvAndEdge = aUvAndEdge;
  vInMask = aInMask;
  vColor = aColor;
}
