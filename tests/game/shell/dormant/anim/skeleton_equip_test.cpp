/*
 * Checks the ways a skeleton character gets new looks: swapping the sprite of an attachment,
 * equipping an item from a template, binding shaders again by name, and playing an animation with
 * a completion callback. SkeletonEquipTest builds one small character in memory, and two derived
 * fixtures add the component under test and step one frame so that it has started. The tests then
 * compare skins, textures and the log of calls kept by the skeleton. Texture identity is what
 * tells a repacked sprite from its source, since each picture is made with a texture of its own.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/dormant/anim/equip_system.h"
#include "game/shell/dormant/anim/skeleton_graphic_attachment_equip.h"
#include "game/shell/dormant/anim/skeleton_helper.h"
#include "game/shell/dormant/anim/skeleton_shader_rebind.h"
#include "support/world_fixture.h"

namespace Game = Halvane::Game;
using engine::Attachment;
using engine::GameObject;
using engine::Skin;
using engine::Sprite;

namespace {

// The values are indices into data->slots, so their order must match the list {"body", "hand",
// "hat"} in SetUp.
enum Slot { Body = 0, Hand = 1, Hat = 2 };

// Makes an opaque white sprite that covers its whole texture. Four bytes per pixel give 8 * 8 * 4
// = 256 bytes for the body. The content never differs between pictures, so tests compare pointers
// and not pixels.
std::shared_ptr<Sprite> Picture(const std::string& name, int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
    auto texture = std::make_shared<engine::Texture>(name, w, h, std::move(rgba));
    return std::make_shared<Sprite>(name, texture,
                                    engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

// A character whose default skin dresses the body, whose "base" skin holds the hand's food mesh and
// whose "gear" skin holds the templates of its equipment.
class SkeletonEquipTest : public testing_support::WorldTest {
  protected:
    // The skeleton data is complete before Initialize builds the skeleton from it. "base" and
    // "gear" both fill the hand slot but under different attachment names, which lets a test tell
    // the food from the gun.
    void SetUp() override {
        WorldTest::SetUp();
        data = std::make_shared<engine::SkeletonData>("Hero");
        data->slots = {"body", "hand", "hat"};
        auto defaults = std::make_shared<Skin>("default");
        defaults->SetAttachment(Body, "body", std::make_shared<Attachment>("body", Picture("body", 8, 8)));
        auto base = std::make_shared<Skin>("base");
        base->SetAttachment(
            Hand, "m_food_1",
            std::make_shared<Attachment>("m_food_1", Picture("apple", 4, 4), Attachment::Kind::Mesh));
        auto gear = std::make_shared<Skin>("gear");
        gear->SetAttachment(Hand, "gun", std::make_shared<Attachment>("gun", Picture("stick", 2, 6)));
        data->skins = {defaults, base, gear};
        data->animations = {{"idle", 1.0f}, {"eat", 0.5f}};
        auto atlas = std::make_shared<engine::AtlasAsset>("HeroAtlas");
        atlas->materials = {std::make_shared<engine::Material>("HeroAtlasMaterial")};
        data->atlasAssets = {atlas};

        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Hero");
        graphic = go->AddComponent<engine::SkeletonGraphic>();
        graphic->skeletonDataAsset = data;
        graphic->Initialize(true);
    }
    // Returns a copy, so a caller that needs a begin and an end iterator must keep the result in
    // one variable.
    std::vector<std::string> SkeletonCalls() const { return graphic->skeleton()->calls(); }

    std::shared_ptr<engine::SkeletonData> data;
    engine::SkeletonGraphic* graphic = nullptr;
};

class AttachmentEquipTest : public SkeletonEquipTest {
  protected:
    void SetUp() override {
        SkeletonEquipTest::SetUp();
        equip = graphic->gameObject()->AddComponent<Game::SkeletonGraphicAttachmentEquip>();
        equip->sourceMaterial = std::make_shared<engine::Material>("Source");
        // The entries cover three cases: "eat" occurs twice, to show which one is found; its first
        // entry matches the food mesh in the base skin; and "wear" names an attachment that the
        // base skin does not have.
        equip->equipDataList = {
            {"eat", "hand", "m_food_1"}, {"eat", "hat", "m_food_1"}, {"wear", "hat", "cap"}};
        Step();
    }
    Game::SkeletonGraphicAttachmentEquip* equip = nullptr;
};

// Lookup goes by name in list order: "eat" gives the entry for the hand, not the later one for the
// hat, and an unknown name gives null. The single step in SetUp is enough for the base and custom
// skins to exist.
TEST_F(AttachmentEquipTest, TheFirstEntryOfANameAnswers) {
    EXPECT_EQ(equip->GetEquipData("eat")->slot, "hand");
    EXPECT_EQ(equip->GetEquipData("sleep"), nullptr);
    EXPECT_EQ(equip->baseSkin, data->FindSkin("base"));
    EXPECT_EQ(equip->customSkin->name(), "custom skin");
}

// Follows one swap from end to end. The mesh of the base skin is cloned with the new sprite into
// the custom skin, then the default and custom skins are packed together into a new skin whose
// sprites share one atlas texture.
TEST_F(AttachmentEquipTest, ASwappedSpriteIsRepackedWithTheDefaultSkinIntoTheAtlasTheGraphicShows) {
    auto bread = Picture("bread", 6, 4);
    equip->EquipNewSprite("eat", bread);
    auto clone = equip->customSkin->GetAttachment(Hand, "m_food_1");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->sprite(), bread);
    // The clone stays linked to the mesh it came from, and the base skin keeps its own attachment.
    EXPECT_EQ(clone->linkedParent(), data->FindSkin("base")->GetAttachment(Hand, "m_food_1"));
    EXPECT_TRUE(clone->premultipliedAlpha());

    const auto& worn = graphic->skeleton()->skin();
    EXPECT_EQ(worn->name(), "repacked skin");
    // One body from the default skin plus one food from the custom skin.
    EXPECT_EQ(worn->size(), 2u);
    ASSERT_NE(equip->runtimeAtlas, nullptr);
    EXPECT_EQ(worn->GetAttachment(Hand, "m_food_1")->sprite()->texture(), equip->runtimeAtlas);
    EXPECT_EQ(worn->GetAttachment(Body, "body")->sprite()->texture(), equip->runtimeAtlas);
    EXPECT_EQ(equip->runtimeMaterial->mainTexture(), equip->runtimeAtlas);
    EXPECT_EQ(graphic->overrideTexture, equip->runtimeAtlas);
    std::vector<std::string> calls = SkeletonCalls();
    // The order matters: the skin is set first, so the return to the setup pose takes its
    // attachments from the new skin.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"SetSkin repacked skin", "SetToSetupPose"}));
}

TEST_F(AttachmentEquipTest, WithoutRepackingTheCustomSkinIsWornAsItIs) {
    equip->repack = false;
    equip->EquipNewSprite("eat", Picture("bread", 6, 4));
    // Pointer equality: the skeleton wears the very skin object that later swaps write into, with
    // no packed copy between them.
    EXPECT_EQ(graphic->skeleton()->skin(), equip->customSkin);
    EXPECT_EQ(graphic->overrideTexture, nullptr);
}

TEST_F(AttachmentEquipTest, AnEntryMissingFromTheBaseSkinStoresNothingButAppliesTheSkinAgain) {
    // "wear" is a known name, so this goes further than an unknown one: only the clone is skipped,
    // while the repack and the reset of the pose still run.
    equip->EquipNewSprite("wear", Picture("cap", 2, 2));
    EXPECT_EQ(equip->customSkin->size(), 0u);
    EXPECT_EQ(graphic->skeleton()->skin()->name(), "repacked skin");
    EXPECT_EQ(graphic->overrideTexture, equip->runtimeAtlas);
    EXPECT_EQ(SkeletonCalls().back(), "SetToSetupPose");
}

TEST_F(AttachmentEquipTest, ANameWithoutEntryIsAnErrorAndChangesNothing) {
    // Comparing the number of calls proves that the skeleton was not touched at all, which a check
    // of the skin alone would not show.
    size_t before = SkeletonCalls().size();
    equip->EquipNewSprite("sleep", Picture("pillow", 2, 2));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error, equip data is null"));
    EXPECT_EQ(SkeletonCalls().size(), before);
    EXPECT_EQ(graphic->overrideTexture, nullptr);
}

// No entry matches, so the key press is recognised by the same error that an unknown name gives.
// The first log line proves that the error came through the key handler.
TEST_F(AttachmentEquipTest, TheKeyZSwapsTheEntryOfTheEmptyName) {
    engine::Input::SimulateKeyPress(engine::KeyCode::Z);
    StepFrames(2);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "key z pressed"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error, equip data is null"));
}

class EquipSystemTest : public SkeletonEquipTest {
  protected:
    void SetUp() override {
        SkeletonEquipTest::SetUp();
        visual = graphic->gameObject()->AddComponent<Game::EquipVisualComponent>();
        visual->skeletonAnimation = graphic;
        visual->templateSkinName = "base";
        system = graphic->gameObject()->AddComponent<Game::EquipSystem>();
        system->skeletonDataAsset = data;
        system->sourceMaterial = std::make_shared<engine::Material>("Source");
        system->target = visual;
        // The hook is shared with the test because the system's cache uses the pointer as its key,
        // and because a test can change the hook's fields after SetUp.
        gun = std::make_shared<Game::EquipSystem::EquipHook>(
            Game::EquipSystem::EquipHook{"hand", "gear", "gun", Picture("laser", 3, 3)});
        system->equippables = {gun};
        Step();
    }
    Game::EquipVisualComponent* visual = nullptr;
    Game::EquipSystem* system = nullptr;
    std::shared_ptr<Game::EquipSystem::EquipHook> gun;
};

// At the start the visual copies its template skin, here "base", into a skin of its own and wears
// that directly. Nothing has been packed yet, so the worn skin and equipsSkin are the same object
// until something is equipped.
TEST_F(EquipSystemTest, TheVisualStartsFromTheTemplateSkin) {
    EXPECT_EQ(visual->equipsSkin->name(), "Equips");
    EXPECT_NE(visual->equipsSkin->GetAttachment(Hand, "m_food_1"), nullptr);
    EXPECT_EQ(graphic->skeleton()->skin(), visual->equipsSkin);
    EXPECT_EQ(SkeletonCalls().back(), "SetSlotsToSetupPose");
    EXPECT_EQ(graphic->state()->calls().back(), "Apply");
    EXPECT_EQ(system->SkeletonDataAsset(), data);
}

// Equipping clones the gun template from "gear", gives it the laser sprite, stores it under its
// hook and puts it into equipsSkin. The look is then packed together with the default skin, which
// is why the body is on the atlas too.
TEST_F(EquipSystemTest, EquippingClonesTheTemplateOnceAndRepacksTheLook) {
    system->Equip(0);
    ASSERT_EQ(system->cachedAttachments.size(), 1u);
    std::shared_ptr<Attachment> clone = system->cachedAttachments.at(gun);
    EXPECT_EQ(clone->sprite(), gun->sprite);
    EXPECT_EQ(visual->equipsSkin->GetAttachment(Hand, "gun"), clone);
    const auto& worn = graphic->skeleton()->skin();
    // Case matters here: this component names its skin "Repacked skin", while the attachment
    // component uses "repacked skin".
    EXPECT_EQ(worn->name(), "Repacked skin");
    EXPECT_EQ(worn->GetAttachment(Hand, "gun")->sprite()->texture(), visual->runtimeAtlas);
    EXPECT_EQ(worn->GetAttachment(Body, "body")->sprite()->texture(), visual->runtimeAtlas);
    EXPECT_EQ(graphic->overrideTexture, visual->runtimeAtlas);
    EXPECT_EQ(visual->runtimeMaterial->name(), "Repacked skin");
    // The collecting skin is only a work area for the repack and is empty again afterwards.
    EXPECT_EQ(visual->collectedSkin->size(), 0u);

    system->Equip(0);
    EXPECT_EQ(system->cachedAttachments.size(), 1u);
    // The same pointer comes back, so the second call used the cached clone instead of making
    // another.
    EXPECT_EQ(visual->equipsSkin->GetAttachment(Hand, "gun"), clone);
}

TEST_F(EquipSystemTest, PremultiplyingFollowsTheSetting) {
    // The setting has to change before the first Equip, because a cached clone is used again as it
    // was made.
    system->applyPMA = false;
    system->Equip(0);
    EXPECT_FALSE(system->cachedAttachments.at(gun)->premultipliedAlpha());
    // Without premultiplying, the clone's material draws from the sprite's own texture and not
    // from a converted copy.
    EXPECT_EQ(system->cachedAttachments.at(gun)->material()->mainTexture(), gun->sprite->texture());
}

TEST_F(EquipSystemTest, AnIndexOutsideTheListThrowsAndAMissingTemplateEquipsNothing) {
    // The list holds one hook, so 0 is the only valid index.
    EXPECT_THROW(system->Equip(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(system->Equip(-1), engine::ArgumentOutOfRangeException);
    // The index is valid but "gear" holds no "sword". The failure is logged instead of thrown, and
    // it comes before the cache and the repack, so the visual goes on wearing its unpacked skin.
    gun->templateAttachment = "sword";
    system->Equip(0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Equip: no attachment sword in skin gear"));
    EXPECT_TRUE(system->cachedAttachments.empty());
    EXPECT_EQ(graphic->skeleton()->skin(), visual->equipsSkin);
}

TEST_F(EquipSystemTest, TheKeyFEquipsTheFirstHookAndDoneRepacks) {
    engine::Input::SimulateKeyPress(engine::KeyCode::F);
    StepFrames(2);
    EXPECT_EQ(system->cachedAttachments.size(), 1u);
    // Equipping has already built an atlas; clearing it makes a new one provable as the work of
    // Done.
    visual->runtimeAtlas = nullptr;
    system->Done();
    EXPECT_NE(visual->runtimeAtlas, nullptr);
}

// Puts a renderer with two materials on a child of the object that carries the component. One
// material holds a shader that shares its name with the registered one but is another object; the
// other names a shader that is not registered.
class ShaderRebindTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Only `current` is registered, so a lookup by the shared name can give it and never
        // `stale`.
        engine::Shader::Register(current);
        GameObject* character = GameObject::Create("Character");
        GameObject* body = GameObject::Create("Body", character);
        body->AddComponent<engine::SkeletonAnimation>();
        material = std::make_shared<engine::Material>(stale);
        material->name("Body");
        lost = std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Spine/Gone"));
        lost->name("Shadow");
        body->AddComponent<engine::MeshRenderer>()->sharedMaterials({material, lost});
        rebind = character->AddComponent<Game::SkeletonShaderRebind>();
    }
    std::shared_ptr<engine::Shader> current = std::make_shared<engine::Shader>("Spine/Skeleton");
    std::shared_ptr<engine::Shader> stale = std::make_shared<engine::Shader>("Spine/Skeleton");
    std::shared_ptr<engine::Material> material, lost;
    Game::SkeletonShaderRebind* rebind = nullptr;
};

TEST_F(ShaderRebindTest, ShadersAreFoundAgainOneFrameAfterTheStartAndTwoSecondsLater) {
    // Set before the first step, so the flag is already there when the component starts.
    rebind->m_NeedBindAgain = true;
    Step(0.1f);  // the start
    EXPECT_EQ(material->shader, stale);
    Step(0.1f);
    EXPECT_EQ(material->shader, current);
    EXPECT_TRUE(rebind->m_IsBind);
    // Each bind reports the lost shader once, so the count of this message is also the number of
    // binds.
    EXPECT_EQ(log().Count("unable to refresh shader: Spine/Gone in material Shadow"), 1u);
    material->shader = stale;
    // The first bind came at 0.2 s. After 1.9 s more the second is not yet due; a further 0.2 s
    // takes it past two seconds.
    StepSeconds(1.9f, 0.1f);
    EXPECT_EQ(material->shader, stale);
    StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(material->shader, current);
    EXPECT_EQ(log().Count("unable to refresh shader"), 2u);
}

TEST_F(ShaderRebindTest, WithoutTheSecondBindOnlyTheKeyOBindsAgain) {
    StepSeconds(3, 0.1f);
    // Three seconds would have held a second bind, so a count of 1 shows that the flag is off by
    // default.
    EXPECT_EQ(log().Count("unable to refresh shader"), 1u);
    material->shader = stale;
    engine::Input::SimulateKeyPress(engine::KeyCode::O);
    StepFrames(2);
    EXPECT_EQ(material->shader, current);
}

TEST_F(SkeletonEquipTest, PlayAnimCallsBackOnEveryCompletionOfItsTrack) {
    auto* animation = GameObject::Create("Scene Hero")->AddComponent<engine::SkeletonAnimation>();
    animation->skeletonDataAsset = data;
    animation->Initialize(true);
    int loops = 0;
    Game::SkeletonHelper::PlayAnim(animation, "idle", true, [&] { ++loops; });
    EXPECT_EQ(animation->state()->GetCurrent(0)->animationName(), "idle");
    // "idle" lasts 1 s, so 2.5 s of looping complete it twice, at 1 s and 2 s; the unfinished
    // third round does not count.
    StepSeconds(2.5f, 0.05f);
    EXPECT_EQ(loops, 2);
    int eaten = 0;
    Game::SkeletonHelper::PlayAnim(animation, "eat", false, [&] { ++eaten; });
    // "eat" lasts 0.5 s and does not loop, so it completes once however long the clock runs on.
    StepSeconds(2, 0.05f);
    EXPECT_EQ(eaten, 1);
    // An unknown animation, an empty callback and a null skeleton must all pass quietly. The "eat"
    // started in between does finish, and the count staying at 1 shows that the earlier callback
    // is not carried over to it.
    Game::SkeletonHelper::PlayAnim(animation, "dance", false, [&] { ++eaten; });
    Game::SkeletonHelper::PlayAnim(animation, "eat", false, {});
    Game::SkeletonHelper::PlayAnim(nullptr, "eat", false, {});
    StepSeconds(1, 0.05f);
    EXPECT_EQ(eaten, 1);
}

}  // namespace
