/*
 * Carries out clears and blits into render textures by drawing over the whole target with one of
 * two programs, a plain copy or a stamp. The TextureCache turns engine textures into GL names and
 * framebuffers, and a single scratch target supplies the background when a stamp cannot read one
 * directly. Initialize must run with a current GL context before the first Blit, and the
 * destructor needs that context too. The cache is held by reference and must outlive this object.
 */
#include "platform/render/GraphicsDevice.h"

#include "platform/core/Log.h"
#include "platform/engine/Material.h"
#include "platform/render/Shaders.h"

namespace platform::render {

namespace {

glm::vec4 ToVec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Sets the state a full-target operation relies on, whatever earlier drawing left behind. The
// scissor test and colour mask would restrict glClear as well as draws, and blending would mix the
// result with the old pixels instead of replacing them.
void PrepareFullScreenState(const RenderTarget& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.width, target.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

GraphicsDevice::GraphicsDevice(TextureCache& textures) : textures_(textures) {}

GraphicsDevice::~GraphicsDevice() {
  if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
  if (scratch_.framebuffer != 0) glDeleteFramebuffers(1, &scratch_.framebuffer);
  if (scratch_.texture != 0) glDeleteTextures(1, &scratch_.texture);
}

bool GraphicsDevice::Initialize() {
  // A core profile context refuses to draw without a bound vertex array, even when no attributes
  // are read, so an empty one is kept for Blit.
  glGenVertexArrays(1, &emptyVao_);
  const bool ok = copy_.Build("blit copy", glsl::kFullScreenVertex, glsl::kBlitCopyFragment) &&
                  stamp_.Build("blit stamp", glsl::kFullScreenVertex, glsl::kBlitStampFragment);
  return ok;
}

void GraphicsDevice::Clear(engine::RenderTexture* target, bool clearDepth, bool clearColor,
                           const engine::Color& color) {
  (void)clearDepth;
  if (target == nullptr || !clearColor) return;
  const RenderTarget& rt = textures_.Target(*target);
  PrepareFullScreenState(rt);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the one scratch target, remade only when the size changes: repeated 256 x 256 requests
// share a texture, a 512 x 512 one replaces it. Its contents are leftovers or undefined, so the
// caller fills it first. The framebuffer is bound here only on creation, so callers bind what they
// need themselves.
RenderTarget& GraphicsDevice::Scratch(int width, int height) {
  if (scratch_.framebuffer != 0 && (scratch_.width != width || scratch_.height != height)) {
    glDeleteFramebuffers(1, &scratch_.framebuffer);
    glDeleteTextures(1, &scratch_.texture);
    scratch_ = RenderTarget{};
  }
  if (scratch_.framebuffer == 0) {
    scratch_.width = width;
    scratch_.height = height;
    glGenTextures(1, &scratch_.texture);
    glBindTexture(GL_TEXTURE_2D, scratch_.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minification filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &scratch_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scratch_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch_.texture, 0);
  }
  return scratch_;
}

void GraphicsDevice::Blit(const engine::Texture* source, engine::RenderTexture* target,
                          const engine::Material* material) {
  if (target == nullptr) return;
  const bool isStamp = material != nullptr && material->Has("_RenderTex");
  // A stamp takes its textures from the material and does not read `source`, so the check applies
  // to plain copies only.
  if (!isStamp && source == target) {
    log::Error("render: a blit cannot read its own target");
    return;
  }
  RenderTarget& rt = textures_.Target(*target);
  // White is the neutral tint, used when there is no material or it has no "_Color".
  const glm::vec4 color =
      material != nullptr && material->Has("_Color") ? ToVec(material->GetColor("_Color")) : glm::vec4(1.0f);

  if (isStamp) {
    const engine::Texture* blend = material->GetTexture("_BlendTex").get();
    GLuint blendTexture = textures_.White();
    // Sampling a texture while drawing into it is undefined in GL, so the target's present pixels
    // are copied out and the copy is read. The sizes match, so GL_NEAREST copies them one to one.
    if (blend == target) {
      const RenderTarget& scratch = Scratch(rt.width, rt.height);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, rt.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch.framebuffer);
      glBlitFramebuffer(0, 0, rt.width, rt.height, 0, 0, rt.width, rt.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      blendTexture = scratch.texture;
    } else if (blend != nullptr) {
      blendTexture = textures_.Resolve(blend);
    } else {
      // Nothing to draw over: transparent black.
      const RenderTarget& scratch = Scratch(rt.width, rt.height);
      glBindFramebuffer(GL_FRAMEBUFFER, scratch.framebuffer);
      glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      blendTexture = scratch.texture;
    }
    const engine::Texture* stampSource = material->GetTexture("_RenderTex").get();
    const GLuint stampTexture = stampSource ? textures_.Resolve(stampSource) : textures_.White();
    // Comes after the scratch work, which leaves other framebuffers bound; from here the draw goes
    // to the real target.
    PrepareFullScreenState(rt);
    stamp_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, blendTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, stampTexture);
    // Samplers take texture unit numbers, not texture names: 0 and 1 match the two units bound
    // above.
    stamp_.Set("uBlendTex", 0);
    stamp_.Set("uRenderTex", 1);
    stamp_.Set("uST", material->GetVector("_Texture_ST"));
    stamp_.Set("uColor", color);
  } else {
    const GLuint sourceTexture = source ? textures_.Resolve(source) : textures_.White();
    PrepareFullScreenState(rt);
    copy_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    copy_.Set("uSource", 0);
    copy_.Set("uColor", color);
  }
  glBindVertexArray(emptyVao_);
  // Three vertices without any vertex buffer, drawn with whichever program was put in use above.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // The stamp path leaves unit 1 active; unit 0 is restored so that later texture binds land
  // there.
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Counts completed draws; calls that returned early above are not included.
  ++blits_;
}

}  // namespace platform::render
