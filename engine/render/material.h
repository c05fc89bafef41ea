// Material: how something is drawn: a shader and the named parameters it reads (floats, colours,
// four-vectors, textures with their scale and offset). Graphics, renderers and effects that share
// one material see each other's changes; an effect that needs its own copies the material. An
// asset, shared by whoever holds it.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace engine {

class Material : public Asset {
  public:
    Material() = default;
    explicit Material(std::string materialName) : Asset(std::move(materialName)) {}
    explicit Material(std::shared_ptr<Shader> materialShader);
    // A new material with the same shader and parameters (its own instance).
    explicit Material(const Material& source);

    std::shared_ptr<Shader> shader;
    // What the screen picture runs for each pixel drawn with this material: its shader's pixel
    // program, or null when it has none.
    const Shader::PixelProgram* pixelProgram() const {
        return shader && shader->pixelProgram ? &shader->pixelProgram : nullptr;
    }

    // The main colour ("_Color"); white until set.
    Color color() const;
    void color(Color value) { SetColor("_Color", value); }
    // The main texture ("_MainTex"); none until set.
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

    // Whole numbers are kept as floats, as the shaders read them.
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(const std::string& name, Color value);
    void SetVector(const std::string& name, Vector4 value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value);
    void SetTextureScale(const std::string& name, Vector2 value);
    void SetTextureOffset(const std::string& name, Vector2 value);

    // A parameter never set reads 0 (a float or whole number), clear (a colour), zero (a vector), none
    // (a texture), scale one and offset zero. A colour and a vector of one name are the same parameter.
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    Vector2 GetTextureScale(const std::string& name) const;
    Vector2 GetTextureOffset(const std::string& name) const;
    // Whether the parameter was set on this material (or the one it was copied from).
    bool HasProperty(const std::string& name) const;

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset;
    };
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
