#pragma once
// The renderer's GLSL 330 core programs and how an engine shader name picks one.
//
// Shader names are the content's; the renderer looks at their path segments (split at '/', compared
// ignoring case): a segment "Vignette" draws the screen-edge frame, "GasFire" the gas-fire quads,
// "VertexAnimation" the lit program with its vertices swinging, "Unlit" draws without lighting,
// anything else (including no shader) is the lit mesh program. The sky material is whatever
// RenderSettings::skybox holds, and blits choose their program from the material's properties
// (GraphicsDevice), so neither needs a name.
//
// Material and global properties the programs read:
//   meshes     "_Color" (front faces; white when unset), "_ColorBack" (back faces; when set the material
//              is drawn two-sided, else back faces are culled: two-sided drawing rasterises every back
//              face too, so closed meshes such as bricks are cheaper without it), "_MainTex" with UV channel 0, vertex
//              colours; globals "_FogTopColor", "_FogBottomColor", "_FogStart", "_FogLength" under
//              keyword "SCREENSPACE_FOG"; "_ColorGrade_LUT", "_LutColors", "_LutIntensity" under "LUT";
//              "_UseCustomSpecDir" (int) and "_SpecDir": while the flag is 1, lit meshes get a highlight
//              where the surface mirrors the light coming from "_SpecDir" (a direction towards that
//              light) towards the camera, in the sun's colour; at 0 (or unset) nothing changes.
//   vertex animation  the lit program, each vertex moved by "_WaveAmplitude" (a vector, object space)
//              x sin(time x "_WaveSpeed" (radians per second) + UV3.z): UV3.z is the object's phase
//              (VertexAnimationShifter writes it), so objects of one mesh swing out of phase.
//   gas fire   every quad of the mesh shares its corner positions; UV1.xyz (object space) is where the
//              quad stands: it is drawn there facing the camera, its corner offsets scaled by the
//              object's scale and its height flickering by "_Flicker" (0..1, default 0.15) over time; a
//              flame shape over UV0 in "_Color" ("_MainTex" multiplies it when set). Blended (queue 3000
//              by default, "_BlendSrc"/"_BlendDst" as for every blended mesh), both faces.
//   sky        "_TopColor", "_BottomColor": a vertical gradient over the screen, bottom to top.
//   vignette   "_MainTex" (sampled along its u axis from the outer edge, u 0, to the inner edge, u 1;
//              without a texture the frame fades out towards the inside), "_Tint", "_Transparency",
//              "_Width" (inset as a fraction of the half width in portrait, of the half height in
//              landscape), "_Ratio", "_Vertical", "_BlendSrc"/"_BlendDst" (blend factor ints 0..10).
//   blits      "_MainTex" is the source; with "_RenderTex" set, the stamp: "_RenderTex" placed and sized
//              by "_Texture_ST" (offset of its centre from the target's centre and size, both as
//              fractions of the target), tinted by "_Color", drawn over "_BlendTex".
// Fog: the fog colour runs from "_FogBottomColor" at the bottom of the screen to "_FogTopColor" at the
// top (matching the sky), its amount is (depth01 - "_FogStart") / "_FogLength" clamped to 0..1, where
// depth01 is the eye depth between the camera's near (0) and far (1) planes, times the colour's alpha.
#include <string_view>

namespace platform::engine {
class Shader;
}

namespace platform::render {

enum class ProgramKind { Lit, Unlit, Vignette, VertexAnimation, GasFire };

ProgramKind KindOfShader(const engine::Shader* shader);
ProgramKind KindOfShaderName(std::string_view name);
// The render queue of a material whose own queue is -1.
int DefaultQueue(ProgramKind kind);
// The GL blend factor of the engine's blend factor int (Zero 0, One 1, DstColor 2, SrcColor 3,
// OneMinusDstColor 4, SrcAlpha 5, OneMinusSrcColor 6, DstAlpha 7, OneMinusDstAlpha 8, SrcAlphaSaturate 9,
// OneMinusSrcAlpha 10); a value outside 0..10 (designer data) gives `fallback`.
unsigned BlendFactorToGl(int factor, unsigned fallback);
// Queues from this value on are drawn after the opaque ones, blended, back to front.
constexpr int kTransparentQueue = 2500;

namespace glsl {
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kVertexAnimationVertex;
extern const char* const kGasFireVertex;
extern const char* const kGasFireFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kVignetteVertex;
extern const char* const kVignetteFragment;
extern const char* const kFullScreenVertex;
extern const char* const kBlitCopyFragment;
extern const char* const kBlitStampFragment;
}  // namespace glsl

// Vertex attribute locations shared by the mesh programs and the mesh buffers.
namespace attrib {
constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kColor = 2;
constexpr unsigned kUv0 = 3;
constexpr unsigned kModel = 4;  // four columns: 4..7
constexpr unsigned kTint = 8;
constexpr unsigned kTintBack = 9;
constexpr unsigned kUv1 = 10;
constexpr unsigned kUv3 = 11;
}  // namespace attrib

}  // namespace platform::render
