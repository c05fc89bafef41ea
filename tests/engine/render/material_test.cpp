/*
 * Checks a material as a set of values looked up by name on top of a shader: what a read gives
 * before anything is set, how numbers, colours and vectors read back through one another's
 * getters, and who sees a change. The tests contrast two ways of passing a material on. Copying
 * the object gives separate values, while handing the same shared pointer to two graphics leaves
 * one set that both read.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "support/world_fixture.h"

using namespace engine;

TEST(Material, NamedParametersReadBackAndUnsetOnesReadTheirDefaults) {
    Material m(std::make_shared<Shader>("UI/Mask"));
    EXPECT_EQ(m.name(), "UI/Mask");
    EXPECT_FALSE(m.HasProperty("_Radium"));
    // Reading a name that was not set is allowed: a number gives 0, a texture null, and a
    // texture's scale (1, 1) rather than zero.
    EXPECT_EQ(m.GetFloat("_Radium"), 0);
    EXPECT_EQ(m.GetColor("_Tint"), Color::clear());
    EXPECT_EQ(m.GetTexture("_BlinkTexture"), nullptr);
    EXPECT_EQ(m.GetTextureScale("_BlinkTexture"), Vector2(1, 1));
    EXPECT_EQ(m.color(), Color::white()) << "the main colour is white until set";

    m.SetFloat("_Radium", 0.25f);
    m.SetInt("_Shape", 2);
    m.SetVector("_Center", {1, 2, 0, 0});
    m.SetColor("_Box1Color", Color(0.5f, 0, 1, 1));
    auto texture = std::make_shared<Texture>("shine", 4, 4);
    m.SetTexture("_BlinkTexture", texture);
    m.SetTextureScale("_BlinkTexture", {3, 1});
    // This writes the property called _Color, so GetColor("_Color") reads red below although no
    // line sets that name directly.
    m.color(Color::red());

    EXPECT_TRUE(m.HasProperty("_Radium"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), 0.25f);
    EXPECT_EQ(m.GetInt("_Shape"), 2);
    EXPECT_FLOAT_EQ(m.GetFloat("_Shape"), 2) << "whole numbers are floats to the shader";
    EXPECT_EQ(m.GetVector("_Center"), (Vector4{1, 2, 0, 0}));
    EXPECT_EQ(m.GetVector("_Box1Color"), (Vector4{0.5f, 0, 1, 1})) << "a colour is a four-vector";
    EXPECT_EQ(m.GetTexture("_BlinkTexture"), texture);
    EXPECT_EQ(m.GetTextureScale("_BlinkTexture"), Vector2(3, 1));
    EXPECT_EQ(m.GetColor("_Color"), Color::red());
    EXPECT_EQ(m.color(), Color::red());
}

TEST(Material, ACopyIsAnInstanceOfItsOwn) {
    auto shared = std::make_shared<Material>(std::make_shared<Shader>("Water"));
    shared->SetFloat("_WaveHeight", 0.1f);
    Material instance(*shared);
    // Overwriting a copied value and adding a new one are the two ways a change could leak back
    // into the source, so both are tried.
    instance.SetFloat("_WaveHeight", 0.5f);
    instance.SetFloat("_RotRad", 1);
    EXPECT_EQ(instance.shader, shared->shader);
    EXPECT_FLOAT_EQ(shared->GetFloat("_WaveHeight"), 0.1f);
    EXPECT_FALSE(shared->HasProperty("_RotRad"));
    EXPECT_FLOAT_EQ(instance.GetFloat("_WaveHeight"), 0.5f);
}

class MaterialOnGraphics : public testing_support::WorldTest {};

TEST_F(MaterialOnGraphics, GraphicsSharingAMaterialSeeOneAnothersChanges) {
    auto material = std::make_shared<Material>(std::make_shared<Shader>("SwitchAnim"));
    auto* a = GameObject::Create("A")->AddComponent<RawImage>();
    auto* b = GameObject::Create("B")->AddComponent<Image>();
    EXPECT_EQ(a->material, nullptr) << "the default until given one";
    a->material = material;
    b->material = material;
    a->material->SetFloat("_Radium", 0.75f);
    EXPECT_FLOAT_EQ(b->material->GetFloat("_Radium"), 0.75f);
}
