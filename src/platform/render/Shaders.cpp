/*
 * Picks a program for a material from its shader's name and holds the GLSL text of the programs. A
 * name becomes a ProgramKind by comparing its path segments, and the kind then gives the default
 * queue. The shader strings are constant data with no shared state, but they depend on each other:
 * a vertex stage's outputs must match the inputs of the fragment stage it is linked with, and mesh
 * attribute locations must agree with the numbers in attrib. Changing a varying, uniform or
 * location therefore means changing its counterparts too.
 */
#include "platform/render/Shaders.h"

#include <epoxy/gl.h>

#include <array>
#include <cctype>

#include "platform/engine/Material.h"

namespace platform::render {

namespace {

// True when one whole segment equals `wanted`; a partial match does not count. For
// "Custom/unlit/Color" and "Unlit", "Custom" fails on length and "unlit" matches, while
// "UnlitColor" would not. The loop runs while start <= size, so an empty name or a trailing '/'
// yields one empty segment before start passes the end.
bool SegmentIs(std::string_view name, std::string_view wanted) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view segment = name.substr(start, end - start);
    if (segment.size() == wanted.size()) {
      bool same = true;
      // The casts matter: std::tolower is undefined for a negative char, which a non-ASCII byte in
      // the name can be.
      for (std::size_t i = 0; i < segment.size() && same; ++i)
        same =
            std::tolower(static_cast<unsigned char>(segment[i])) == std::tolower(static_cast<unsigned char>(wanted[i]));
      if (same) return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

// The first test that succeeds wins, wherever the segment stands in the name: "Unlit/Vignette" is
// a Vignette, because that test comes before the one for Unlit.
ProgramKind KindOfShaderName(std::string_view name) {
  if (SegmentIs(name, "Vignette")) return ProgramKind::Vignette;
  if (SegmentIs(name, "GasFire")) return ProgramKind::GasFire;
  if (SegmentIs(name, "VertexAnimation")) return ProgramKind::VertexAnimation;
  if (SegmentIs(name, "Unlit")) return ProgramKind::Unlit;
  return ProgramKind::Lit;
}

ProgramKind KindOfShader(const engine::Shader* shader) {
  return shader ? KindOfShaderName(shader->Name()) : ProgramKind::Lit;
}

// The factor is the index into the table, so the order of the entries is the mapping: 5 gives
// GL_SRC_ALPHA, 10 gives GL_ONE_MINUS_SRC_ALPHA. Both bounds are tested while the value is still
// signed; -1 or 11 returns the fallback.
unsigned BlendFactorToGl(int factor, unsigned fallback) {
  static constexpr std::array<GLenum, 11> kFactors = {GL_ZERO,
                                                      GL_ONE,
                                                      GL_DST_COLOR,
                                                      GL_SRC_COLOR,
                                                      GL_ONE_MINUS_DST_COLOR,
                                                      GL_SRC_ALPHA,
                                                      GL_ONE_MINUS_SRC_COLOR,
                                                      GL_DST_ALPHA,
                                                      GL_ONE_MINUS_DST_ALPHA,
                                                      GL_SRC_ALPHA_SATURATE,
                                                      GL_ONE_MINUS_SRC_ALPHA};
  if (factor < 0 || factor >= static_cast<int>(kFactors.size())) return fallback;
  return kFactors[static_cast<std::size_t>(factor)];
}

// 2000 lies below kTransparentQueue, so those kinds count as opaque unless the material sets a
// queue; 3000 and 4000 lie above it and are blended.
int DefaultQueue(ProgramKind kind) {
  switch (kind) {
    case ProgramKind::Vignette:
      return 4000;
    case ProgramKind::GasFire:
      return 3000;
    default:
      return 2000;
  }
}

namespace glsl {

// iModel is a mat4 and takes locations 4 to 7, which is why iTint starts at 8. The camera looks
// down negative z in eye space, so -eye.z is a positive distance for what is in front. vNormal
// keeps the model's scale; the fragment stage divides by its length.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iTintBack;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vTint;
out vec4 vTintBack;
out float vEyeDepth;
out vec3 vWorld;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec4 eye = uView * world;
  vWorld = world.xyz;
  gl_Position = uProjection * eye;
  vNormal = mat3(iModel) * aNormal;
  vColor = aColor;
  vUv = aUv0;
  vTint = iTint;
  vTintBack = iTintBack;
  vEyeDepth = -eye.z;
}
)";

// Light comes first, then fog, then grading, so the lookup table also colours the fog. A normal of
// near zero length skips lighting instead of dividing by zero. Grade reads a strip of n tiles,
// each n x n, one per blue level: with n = 16 and blue 0.5, slice is 7.5, so tiles 7 and 8 are
// mixed half and half. The + 0.5 aims at texel centres, which keeps filtering from bleeding into
// the next tile. Fog at depth01 0.5 with start 0.3 and length 0.4 gives an amount of 0.5.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vTint;
in vec4 vTintBack;
in float vEyeDepth;
in vec3 vWorld;
out vec4 fragColor;
uniform int uLit;
uniform int uSpecDirOn;
uniform vec3 uSpecDir;
uniform vec3 uSpecColor;
uniform vec3 uCameraPosition;
uniform int uHasTexture;
uniform sampler2D uMainTex;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec4 uFogTop;
uniform vec4 uFogBottom;
uniform float uFogStart;
uniform float uFogLength;
uniform float uNear;
uniform float uFar;
uniform vec4 uViewport;
uniform int uLut;
uniform sampler2D uLutTex;
uniform float uLutColors;
uniform float uLutIntensity;

vec3 Grade(vec3 c) {
  float n = uLutColors;
  c = clamp(c, 0.0, 1.0);
  float slice = c.b * (n - 1.0);
  float s0 = floor(slice);
  float s1 = min(s0 + 1.0, n - 1.0);
  float x = (c.r * (n - 1.0) + 0.5) / (n * n);
  float y = (c.g * (n - 1.0) + 0.5) / n;
  vec3 a = texture(uLutTex, vec2(x + s0 / n, y)).rgb;
  vec3 b = texture(uLutTex, vec2(x + s1 / n, y)).rgb;
  return mix(a, b, slice - s0);
}

void main() {
  vec4 albedo = vColor * (gl_FrontFacing ? vTint : vTintBack);
  if (uHasTexture == 1) albedo *= texture(uMainTex, vUv);
  vec3 rgb = albedo.rgb;
  float len = length(vNormal);
  if (uLit == 1 && len > 1e-5) {
    vec3 n = (gl_FrontFacing ? vNormal : -vNormal) / len;
    rgb *= uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    if (uSpecDirOn == 1) {
      vec3 h = uSpecDir + normalize(uCameraPosition - vWorld);
      float hl = length(h);
      if (hl > 1e-5) rgb += uSpecColor * pow(max(dot(n, h / hl), 0.0), 32.0);
    }
  }
  if (uFog == 1) {
    float depth01 = clamp((vEyeDepth - uNear) / max(uFar - uNear, 1e-4), 0.0, 1.0);
    float amount = clamp((depth01 - uFogStart) / max(uFogLength, 1e-4), 0.0, 1.0);
    float sy = clamp((gl_FragCoord.y - uViewport.y) / max(uViewport.w, 1.0), 0.0, 1.0);
    vec4 fog = mix(uFogBottom, uFogTop, sy);
    rgb = mix(rgb, fog.rgb, amount * fog.a);
  }
  if (uLut == 1) rgb = mix(rgb, Grade(rgb), clamp(uLutIntensity, 0.0, 1.0));
  fragColor = vec4(rgb, albedo.a);
}
)";

// Writes the same outputs as kMeshVertex, so it can be linked with kMeshFragment. The swing is
// added before iModel, so it turns and scales with the object; the normal stays that of the
// resting mesh. A NaN or infinite phase becomes 0, since it would otherwise make the whole
// position NaN. With amplitude y 0.2, speed 2, time 0.5 and phase 0, the vertex rises by 0.2 x
// sin(1), about 0.17.
const char* const kVertexAnimationVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iTintBack;
layout(location = 11) in vec4 aUv3;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uTime;
uniform vec3 uWaveAmplitude;
uniform float uWaveSpeed;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vTint;
out vec4 vTintBack;
out float vEyeDepth;
out vec3 vWorld;
void main() {
  float phase = (isnan(aUv3.z) || isinf(aUv3.z)) ? 0.0 : aUv3.z;
  vec3 p = aPosition + uWaveAmplitude * sin(uTime * uWaveSpeed + phase);
  vec4 world = iModel * vec4(p, 1.0);
  vec4 eye = uView * world;
  vWorld = world.xyz;
  gl_Position = uProjection * eye;
  vNormal = mat3(iModel) * aNormal;
  vColor = aColor;
  vUv = aUv0;
  vTint = iTint;
  vTintBack = iTintBack;
  vEyeDepth = -eye.z;
}
)";

// The corner offset is added in eye space, after the view transform, which is what turns the quad
// to the camera. That drops the model's rotation, so the scale is recovered from the lengths of
// its first two columns. The seed comes from the quad's place, so quads at different places
// flicker out of step. The sine weights sum to 1, so uFlicker 0.15 keeps the height factor within
// 0.85 to 1.15, and corners at y 0 do not move.
const char* const kGasFireVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iTint;
layout(location = 10) in vec4 aUv1;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uTime;
uniform float uFlicker;
out vec2 vUv;
out vec4 vTint;
void main() {
  vec3 place = aUv1.xyz;
  if (any(isnan(place)) || any(isinf(place))) place = vec3(0.0);
  vec4 eye = uView * (iModel * vec4(place, 1.0));
  vec2 scale = vec2(length(iModel[0].xyz), length(iModel[1].xyz));
  float seed = dot(place, vec3(12.9898, 4.1414, 78.233));
  float flicker = 1.0 + uFlicker * (0.6 * sin(uTime * 7.0 + seed) + 0.4 * sin(uTime * 13.0 + seed * 1.7));
  eye.xy += vec2(aPosition.x * scale.x, aPosition.y * scale.y * flicker);
  gl_Position = uProjection * eye;
  vUv = aUv0;
  vTint = iTint;
}
)";

// u is the distance from the flame's centre line, 0 to 1. halfWidth is 0.55 at the foot, about
// 0.87 at v 0.25 and 0 at the tip. The foot and 1 - v * v factors fade the alpha to 0 at both
// ends, and the colour has fully reached the tint by v 0.6.
const char* const kGasFireFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vTint;
out vec4 fragColor;
uniform int uHasTexture;
uniform sampler2D uMainTex;
void main() {
  float v = clamp(vUv.y, 0.0, 1.0);
  float u = abs(vUv.x * 2.0 - 1.0);
  // A flame: widest a little above its foot, narrowing to a tip.
  float halfWidth = sqrt(max(1.0 - v, 0.0)) * (0.55 + 0.45 * smoothstep(0.0, 0.25, v));
  float body = 1.0 - smoothstep(halfWidth * 0.6, halfWidth, u);
  vec3 core = vec3(1.0, 0.97, 0.85);
  float foot = smoothstep(0.0, 0.18, v);
  vec4 c = vec4(mix(core, vTint.rgb, smoothstep(0.05, 0.6, v + u * 0.5)), body * foot * (1.0 - v * v) * vTint.a);
  if (uHasTexture == 1) c *= texture(uMainTex, vUv);
  fragColor = c;
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the screen. Its depth is exactly the far plane, so a strict less-than test against a depth
// buffer cleared to 1 would reject it.
const char* const kSkyVertex = R"(#version 330 core
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// t is computed like sy in kMeshFragment, so that fogged meshes meet the sky's colour at the same
// screen row; change both together.
const char* const kSkyFragment = R"(#version 330 core
out vec4 fragColor;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform vec4 uViewport;
void main() {
  float t = clamp((gl_FragCoord.y - uViewport.y) / max(uViewport.w, 1.0), 0.0, 1.0);
  fragColor = vec4(mix(uBottom, uTop, t).rgb, 1.0);
}
)";

// The corner is rotated, then sized, then added in eye space, so the square faces the camera.
// Locations 1 to 3 mean something else here than in attrib, so this program cannot share the
// meshes' vertex layout.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in float iRotation;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
void main() {
  float c = cos(iRotation);
  float s = sin(iRotation);
  vec2 corner = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * iCenterSize.w;
  vec4 eye = uView * vec4(iCenterSize.xyz, 1.0);
  eye.xy += corner;
  gl_Position = uProjection * eye;
  vColor = iColor;
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Positions are already clip coordinates. Only vertices with u above 0.5, the inner edge, are
// pulled towards the centre. With uVertical 1, width 0.1 and ratio 0.5 the inset is (0.1, 0.05),
// equally thick in pixels if the ratio is width over height. The clamp stops a large inset at the
// centre instead of turning the frame inside out.
const char* const kVignetteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv0;
uniform float uWidth;
uniform float uRatio;
uniform int uVertical;
out float vAcross;
void main() {
  vec2 p = aPosition.xy;
  if (aUv0.x > 0.5) {
    float ratio = max(uRatio, 1e-4);
    vec2 inset = uVertical == 1 ? vec2(uWidth, uWidth * ratio) : vec2(uWidth / ratio, uWidth);
    p *= clamp(vec2(1.0) - inset, 0.0, 1.0);
  }
  vAcross = aUv0.x;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// uTransparency multiplies the alpha, so 1 shows the frame fully and 0 hides it.
const char* const kVignetteFragment = R"(#version 330 core
in float vAcross;
out vec4 fragColor;
uniform int uHasTexture;
uniform sampler2D uMainTex;
uniform vec4 uTint;
uniform float uTransparency;
void main() {
  vec4 c = uHasTexture == 1 ? texture(uMainTex, vec2(vAcross, 0.5)) : vec4(1.0, 1.0, 1.0, 1.0 - vAcross);
  c *= uTint;
  c.a *= clamp(uTransparency, 0.0, 1.0);
  fragColor = c;
}
)";

// The same single triangle as in kSkyVertex; vUv reaches 2 at its far corners but runs 0 to 1
// across the target.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kBlitCopyFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec4 uColor;
void main() { fragColor = texture(uSource, vUv) * uColor; }
)";

const char* const kBlitStampFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uBlendTex;
uniform sampler2D uRenderTex;
uniform vec4 uST;
uniform vec4 uColor;
void main() {
  vec4 base = texture(uBlendTex, vUv);
  vec2 size = max(abs(uST.zw), vec2(1e-6));
  vec2 uv = (vUv - 0.5 - uST.xy) / size + 0.5;
  vec4 stamp = vec4(0.0);
  if (uv.x >= 0.0 && uv.y >= 0.0 && uv.x <= 1.0 && uv.y <= 1.0) stamp = texture(uRenderTex, uv) * uColor;
  float a = stamp.a + base.a * (1.0 - stamp.a);
  fragColor = vec4(mix(base.rgb, stamp.rgb, stamp.a), a);
}
)";

}  // namespace glsl

}  // namespace platform::render
