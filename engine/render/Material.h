#pragma once
// What a surface looks like: a shader and its properties. Materials are shared by pointer;
// renderers that hold the same material (and mesh) draw together in one instanced call.
// Properties carry the names the game's assets use: "_MainTex" for the texture, "_Color" for the
// tint.
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace hc::engine {

class Texture;

enum class ShaderKind {
  UnlitTextured,     // colour x texture, no lighting
  LitTextured,       // colour x texture, one directional light plus ambient
  Transparent,       // lit, alpha-blended, drawn after opaque objects, no depth writes
  AdditiveParticle,  // unlit, added onto the frame; for sparks, crumbs and fireworks
};

class Material {
 public:
  static constexpr const char* kMainTex = "_MainTex";
  static constexpr const char* kColor = "_Color";
  // (scale x, scale z, offset x, offset z): when set, texture coordinates come from the world's
  // X and Z instead of the mesh, so one picture runs across many small pieces (a cookie's skin
  // over its cells, a cloth over a table) and a wrapping texture tiles the floor.
  static constexpr const char* kPlanarUv = "_PlanarUV";

  explicit Material(ShaderKind shader = ShaderKind::LitTextured, std::string name = "Material");
  static std::shared_ptr<Material> Create(ShaderKind shader, const glm::vec4& color = glm::vec4(1.0f),
                                          std::shared_ptr<Texture> mainTexture = nullptr);
  // A separate copy with the same shader and properties.
  std::shared_ptr<Material> Clone() const;

  ShaderKind Shader() const { return _shader; }
  void SetShader(ShaderKind shader) { _shader = shader; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  bool HasTexture(const std::string& property) const;
  void SetColor(const std::string& property, const glm::vec4& color);
  // White when the property was never set.
  glm::vec4 GetColor(const std::string& property) const;
  bool HasColor(const std::string& property) const;

  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
  glm::vec4 Color() const { return GetColor(kColor); }
  void SetColor(const glm::vec4& color) { SetColor(kColor, color); }

  bool IsTransparent() const {
    return _shader == ShaderKind::Transparent || _shader == ShaderKind::AdditiveParticle;
  }
  // Within the opaque and the transparent groups, lower queues draw first.
  int RenderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }

 private:
  ShaderKind _shader;
  std::string _name;
  int _renderQueue = 0;
  std::map<std::string, std::shared_ptr<Texture>> _textures;
  std::map<std::string, glm::vec4> _colors;
};

}  // namespace hc::engine
