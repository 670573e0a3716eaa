/*
 * Checks who owns material state and how particle playback spreads and ends. Material values are
 * copied independently, a renderer makes its own copy of a shared material when it is read through
 * material(), and property blocks sit beside the material without changing it. Shader globals and
 * keywords are state shared by the whole process, which ResetGlobals returns to its defaults.
 * Particle systems are driven by ticking the fixture's frame loop, with a parent and a child
 * showing which calls reach down the hierarchy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

// Each call builds a new material, so a test can change its result without affecting another test.
std::shared_ptr<Material> Wall() {
    auto m = std::make_shared<Material>("Custom/Wall", "Wall");
    m->SetColor(Color{1, 0, 0, 1});
    m->SetFloat("_Opacity", 1.0f);
    m->SetVector("_AdditionalLightPos", {1, 2, 3, 1});
    m->SetTexture("_MainTex", "wall_bricks");
    return m;
}

TEST(Material, CopiesAreIndependentAndMissingPropertiesReadAsZero) {
    Material original = *Wall();
    Material copy = original;
    copy.SetColor(Color{0, 1, 0, 1});
    copy.SetFloat("_Opacity", 0.25f);
    copy.SetVector("_AdditionalLightPos", {0, 0, 0, 0});
    // The main texture and the "_MainTex" property are the same value: Wall() sets it by property
    // name and the check below reads it through mainTexture().
    copy.SetMainTexture("wall_plaster");
    copy.EnableKeyword("_EMISSION");
    EXPECT_EQ(original.color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(original.GetFloat("_Opacity"), 1.0f);
    EXPECT_EQ(original.GetVector("_AdditionalLightPos"), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ(original.mainTexture(), "wall_bricks");
    EXPECT_FALSE(original.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy.GetFloat("_Opacity"), 0.25f);

    // Kinds are separate: a float named like a colour is not a colour.
    EXPECT_TRUE(original.HasProperty("_Opacity"));
    EXPECT_FALSE(original.HasColor("_Opacity"));
    EXPECT_EQ(original.GetColor("_Missing"), Color::Clear());
    EXPECT_EQ(original.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(original.GetTexture("_Missing"), "");

    Material other("Custom/Floor", "Floor");
    // Copying properties also takes over the shader, but the target keeps its own name.
    other.CopyPropertiesFromMaterial(copy);
    EXPECT_EQ(other.name(), "Floor");
    EXPECT_EQ(other.shader(), "Custom/Wall");
    EXPECT_EQ(other.GetFloat("_Opacity"), 0.25f);
}

class RenderingTest : public ::testing::Test {
  protected:
    FrameLoop loop;
};

TEST_F(RenderingTest, ReadingTheMaterialCopiesItOnceAndLeavesTheSharedOneAlone) {
    auto shared = Wall();
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    // Both slots of the first renderer and the single slot of the second refer to one material, so
    // a write that leaked into it would show in all three places.
    a.SetSharedMaterials({shared, shared});
    b.SetSharedMaterial(shared);

    Material* own = a.material();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(own->name(), "Wall (Instance)");
    own->SetFloat("_Opacity", 0.5f);
    EXPECT_EQ(a.material(), own);  // the copy is made once
    EXPECT_EQ(shared->GetFloat("_Opacity"), 1.0f);
    EXPECT_EQ(b.sharedMaterial(), shared.get());
    EXPECT_EQ(a.sharedMaterials()[1], shared);  // other slots stay shared until read

    auto all = a.materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], own);
    EXPECT_NE(all[1], shared.get());

    // Assigning a shared material drops the renderer's own copies. The raw pointers taken above
    // must not be dereferenced after this, so the next check tells a fresh copy by its opacity,
    // 1.0 instead of 0.5.
    a.SetSharedMaterial(shared);
    EXPECT_EQ(a.sharedMaterial(), shared.get());
    // The old copy is gone (its address may be reused): the next read copies the shared one afresh.
    EXPECT_EQ(a.material()->GetFloat("_Opacity"), 1.0f);

    MaterialPropertyBlock block;
    block.SetColor("_SecondColor", Color{0, 0, 1, 1});
    b.SetPropertyBlock(block, 0);
    MaterialPropertyBlock read;
    b.GetPropertyBlock(read, 0);
    EXPECT_EQ(read.GetColor("_SecondColor"), (Color{0, 0, 1, 1}));
    // Blocks set for a slot and for the whole renderer are kept apart. Reading the renderer-wide
    // one also replaces what the block held from the read before, so it ends up empty.
    b.GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_TRUE(b.HasPropertyBlock());
    EXPECT_FALSE(shared->HasColor("_SecondColor"));
}

TEST_F(RenderingTest, ShaderGlobalsAndKeywords) {
    Shader::SetGlobalVector("_Wind", {1, 0, 0.5f, 2});
    Shader::EnableKeyword("HARDWARE_TIER_LOW");
    // Enabling is not counted: after two calls a single disable turns the keyword off.
    Shader::EnableKeyword("HARDWARE_TIER_LOW");
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), (Vector4{1, 0, 0.5f, 2}));
    EXPECT_TRUE(Shader::IsKeywordEnabled("HARDWARE_TIER_LOW"));
    Shader::DisableKeyword("HARDWARE_TIER_LOW");
    EXPECT_FALSE(Shader::IsKeywordEnabled("HARDWARE_TIER_LOW"));
    Shader::ResetGlobals();
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), Vector4{});
}

TEST_F(RenderingTest, ParticleSystemsPlayStopAndRunOutWithTheirChildren) {
    GameObject& root = GameObject::Create("Effect");
    auto& parent = root.AddComponent<ParticleSystem>();
    GameObject& child = GameObject::Create("Sparks", &root.transform());
    auto& sparks = child.AddComponent<ParticleSystem>();
    EXPECT_TRUE(parent.isPlaying());  // play on awake
    EXPECT_EQ(parent.playCount(), 0);

    // Stop reaches the child system as well, whereas Play(false) below starts the parent alone.
    parent.Stop();
    EXPECT_FALSE(sparks.isPlaying());
    parent.main().loop = false;
    parent.main().duration = 1.0f;
    parent.main().startLifetime = 0.5f;
    parent.Play(false);
    EXPECT_EQ(parent.playCount(), 1);
    EXPECT_FALSE(sparks.isPlaying());
    sparks.Play();
    EXPECT_EQ(sparks.playCount(), 1);

    // Fourteen frames of 0.1 s reach 1.4 s, just short of the 1.5 s total; two more reach 1.6 s
    // and pass it.
    loop.RunFrames(14, 0.1f);
    EXPECT_TRUE(parent.isPlaying());
    loop.RunFrames(2, 0.1f);
    EXPECT_FALSE(parent.isPlaying());  // 1 s of emission plus 0.5 s of particle life
    EXPECT_TRUE(sparks.isPlaying());   // looping

    sparks.Emit(ParticleSystem::EmitParams{{1, 2, 3}, true}, 4);
    // Emitting zero particles leaves no trace: the count stays at 4 and the history keeps a single
    // entry.
    sparks.Emit(0);
    EXPECT_EQ(sparks.emittedCount(), 4);
    ASSERT_EQ(sparks.emitHistory().size(), 1u);
    EXPECT_TRUE(sparks.emitHistory()[0].applyShapeToPosition);
    // Clear on the parent also clears the child, which counts the call and forgets its emit
    // history.
    parent.Clear();
    EXPECT_EQ(sparks.clearCount(), 1);
    EXPECT_TRUE(sparks.emitHistory().empty());
}

}  // namespace
}  // namespace hw::platform
