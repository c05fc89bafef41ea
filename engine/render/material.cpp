/*
 * Stores a material's parameters by name in three maps: floats, four-vectors and texture slots.
 * Setters create the entry they write, while getters look it up with find and never add one, so
 * reading a parameter cannot make HasProperty true. Colours pass through the vector map by way of
 * two small converters.
 */
#include "engine/render/material.h"

namespace engine {

namespace {
Vector4 FromColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
}  // namespace

Material::Material(std::shared_ptr<Shader> materialShader) : shader(std::move(materialShader)) {
    // Without a shader the material keeps its default name.
    if (shader) name(shader->name());
}

// The maps are copied, so later Set calls on one material do not reach the other. The shader and
// textures are shared pointers, so both materials still refer to the same objects.
Material::Material(const Material& source)
    : Asset(source.name()),
      shader(source.shader),
      floats_(source.floats_),
      vectors_(source.vectors_),
      textures_(source.textures_) {}

Color Material::color() const {
    // GetColor answers clear for a missing name, which would make an untouched material invisible
    // when its colour is multiplied in.
    return HasProperty("_Color") ? GetColor("_Color") : Color::white();
}

void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
}

void Material::SetColor(const std::string& name, Color value) {
    vectors_[name] = FromColor(value);
}

void Material::SetVector(const std::string& name, Vector4 value) {
    vectors_[name] = value;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    // Only the texture changes: an existing slot keeps its scale and offset, a new one starts at
    // one and zero.
    textures_[name].texture = std::move(value);
}

void Material::SetTextureScale(const std::string& name, Vector2 value) {
    // On a new name this makes a slot with no texture, so HasProperty is then true while
    // GetTexture still answers null.
    textures_[name].scale = value;
}

void Material::SetTextureOffset(const std::string& name, Vector2 value) {
    textures_[name].offset = value;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::GetInt(const std::string& name) const {
    // The cast drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
    return static_cast<int>(GetFloat(name));
}

Color Material::GetColor(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Color::clear() : ToColor(it->second);
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4{} : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2{} : it->second.offset;
}

bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) > 0 || vectors_.count(name) > 0 || textures_.count(name) > 0;
}

}  // namespace engine
