#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace hc::engine {

Material::Material(ShaderKind shader, std::string name) : shader_(shader), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const glm::vec4& color,
                                           std::shared_ptr<Texture> mainTexture) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor(color);
  if (mainTexture) m->SetMainTexture(std::move(mainTexture));
  return m;
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shader_, name_ + " (Instance)");
  copy->renderQueue_ = renderQueue_;
  copy->textures_ = textures_;
  copy->colors_ = colors_;
  return copy;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  if (texture)
    textures_[property] = std::move(texture);
  else
    textures_.erase(property);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasTexture(const std::string& property) const {
  return textures_.count(property) > 0;
}

void Material::SetColor(const std::string& property, const glm::vec4& color) {
  colors_[property] = color;
}

glm::vec4 Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? glm::vec4(1.0f) : it->second;
}

bool Material::HasColor(const std::string& property) const {
  return colors_.count(property) > 0;
}

}  // namespace hc::engine
