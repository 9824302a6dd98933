/*
 * Keeps a material's properties in two maps keyed by property name, where a missing key stands for
 * a default: null for a texture, white for a colour.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace hc::engine {

Material::Material(ShaderKind shader, std::string name) : _shader(shader), _name(std::move(name)) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const glm::vec4& color,
                                           std::shared_ptr<Texture> mainTexture) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor(color);
  if (mainTexture) m->SetMainTexture(std::move(mainTexture));
  return m;
}

// The maps are copied but the textures in them are shared, so changing a property on the copy
// leaves the original alone, while an edit to a texture itself shows in both.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(_shader, _name + " (Instance)");
  copy->_renderQueue = _renderQueue;
  copy->_textures = _textures;
  copy->_colors = _colors;
  return copy;
}

// Null removes the entry instead of storing it, so HasTexture is true exactly when GetTexture
// gives a texture.
void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  if (texture)
    _textures[property] = std::move(texture);
  else
    _textures.erase(property);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  auto it = _textures.find(property);
  return it == _textures.end() ? nullptr : it->second;
}

bool Material::HasTexture(const std::string& property) const {
  return _textures.count(property) > 0;
}

void Material::SetColor(const std::string& property, const glm::vec4& color) {
  _colors[property] = color;
}

glm::vec4 Material::GetColor(const std::string& property) const {
  auto it = _colors.find(property);
  return it == _colors.end() ? glm::vec4(1.0f) : it->second;
}

bool Material::HasColor(const std::string& property) const {
  return _colors.count(property) > 0;
}

}  // namespace hc::engine
