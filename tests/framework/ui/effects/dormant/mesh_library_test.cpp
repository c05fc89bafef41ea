/*
 * These tests drive a list of named meshes and the component that puts one of them on a mesh
 * filter, using resources registered in memory. The fixture registers two libraries and one
 * object; a test then calls SetMesh or SetMaterial with a resource path and reads the outcome from
 * the filter or renderer. Ownership is checked beside it, through the reference counts kept by
 * ResMgr and the number of active loaders. Asynchronous loads and destruction need stepped frames
 * before their results are read.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/ui/effects/dormant/mesh_holder.h"
#include "framework/ui/effects/dormant/mesh_updater.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

std::shared_ptr<Mesh> MeshNamed(const std::string& name) {
    return std::make_shared<Mesh>(name);
}

// A library of the named meshes, registered as a built-in resource "Resources/Meshes/<name>".
std::shared_ptr<MeshHolder> Library(const std::string& name, std::initializer_list<const char*> meshes) {
    auto holder = std::make_shared<MeshHolder>(name);
    for (const char* m : meshes)
        holder->m_MeshList.push_back(MeshNamed(m));
    // The asset is registered without the "Resources/" prefix that callers of SetMesh and Holds
    // put in front: library "A" is stored as "Meshes/A" and asked for as "Resources/Meshes/A".
    Resources::RegisterAsset("Meshes/" + name, holder);
    return holder;
}

// A resource the manager has no entry for reads as 0, the same as one without references, so a 0
// here does not tell the two apart.
int Holds(const std::string& name) {
    IResPtr res = ResMgr::S()->GetRes(name, false);
    return res ? res->refCount() : 0;
}

class MeshLibraryTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        a = Library("A", {"cube", "ball"});
        b = Library("B", {"cone"});
        GameObject* go = GameObject::Create("Shape");
        filter = go->AddComponent<MeshFilter>();
        renderer = go->AddComponent<MeshRenderer>();
        updater = go->AddComponent<MeshUpdater>();
        updater->m_Render = renderer;
        // Taken last, so that loaders already active before the test body are not counted against
        // the component.
        baseLoaders = ResLoader::activeResLoaderCount();
    }
    std::shared_ptr<MeshHolder> a, b;
    MeshFilter* filter = nullptr;
    MeshRenderer* renderer = nullptr;
    MeshUpdater* updater = nullptr;
    int baseLoaders = 0;
};

}  // namespace

TEST(MeshHolder, FindsAddedMeshesByNameAndIgnoresASecondOfOneName) {
    MeshHolder holder;
    EXPECT_TRUE(holder.isEmpty());
    EXPECT_EQ(holder.Find("cube"), nullptr);
    auto cube = MeshNamed("cube");
    holder.AddMesh(cube);
    holder.AddMesh(nullptr);
    holder.AddMesh(MeshNamed("ball"));
    holder.AddMesh(MeshNamed("cube"));
    // Four AddMesh calls leave two entries: the null and the second "cube" are dropped, and the
    // lookup below still gives the first cube's pointer.
    EXPECT_EQ(holder.m_MeshList.size(), 2u);
    EXPECT_EQ(holder.Find("cube"), cube);
    EXPECT_EQ(holder.Find("ball")->name(), "ball");
    EXPECT_EQ(holder.Find("cone"), nullptr);
    holder.ClearAllMesh();
    EXPECT_TRUE(holder.isEmpty());
    // Clearing must reach the name lookup as well as the list, since this name was found a few
    // lines earlier.
    EXPECT_EQ(holder.Find("cube"), nullptr);
}

TEST(MeshHolder, AStoredListIsFoundByNameAndKeptWhenMoreAreAdded) {
    MeshHolder holder;
    auto first = MeshNamed("cube");
    // Writing to m_MeshList directly bypasses AddMesh and its duplicate check, so both cubes stay
    // in the list and Find has to choose between them.
    holder.m_MeshList = {first, MeshNamed("cube"), MeshNamed("ball")};
    EXPECT_EQ(holder.Find("cube"), first) << "of two stored meshes of one name, the first";
    MeshHolder fresh;
    fresh.m_MeshList = {MeshNamed("ball")};
    fresh.AddMesh(MeshNamed("cone"));
    EXPECT_NE(fresh.Find("ball"), nullptr) << "adding keeps what was stored";
    EXPECT_NE(fresh.Find("cone"), nullptr);
    // "ball" was stored directly, not added, yet it counts as taken: the list stays at ball and
    // cone.
    fresh.AddMesh(MeshNamed("ball"));
    EXPECT_EQ(fresh.m_MeshList.size(), 2u);
}

TEST_F(MeshLibraryTest, TheSameLibrarySwitchesMeshesWithoutLoadingAndAnotherIsLoadedFirst) {
    updater->SetMesh("Resources/Meshes/A", "cube");
    // No frame is stepped in this test, so the mesh has to be there when SetMesh returns.
    EXPECT_EQ(filter->mesh, a->Find("cube"));
    int loaders = ResLoader::activeResLoaderCount();
    updater->SetMesh("Resources/Meshes/A", "ball");
    EXPECT_EQ(filter->mesh, a->Find("ball"));
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders) << "no new loader for the same library";
    updater->SetMesh("Resources/Meshes/A", "nothing");
    EXPECT_EQ(filter->mesh, nullptr) << "an unknown name shows no mesh";
    updater->SetMesh("Resources/Meshes/B", "cone");
    EXPECT_EQ(filter->mesh, b->Find("cone"));
    EXPECT_EQ(Holds("Resources/Meshes/A"), 0) << "the old library goes once the new one is there";
    EXPECT_EQ(Holds("Resources/Meshes/B"), 1);
}

TEST_F(MeshLibraryTest, AnAsynchronousLoadKeepsTheOldLibraryUntilTheNewOneHasArrived) {
    updater->m_AsyncLoad = true;
    updater->SetMesh("Resources/Meshes/A", "cube");
    StepFrames(3);
    ASSERT_EQ(filter->mesh, a->Find("cube"));
    updater->SetMesh("Resources/Meshes/B", "cone");
    // Read before a frame has passed: the request alone must change neither the mesh nor the old
    // library's count.
    EXPECT_EQ(filter->mesh, a->Find("cube"));
    EXPECT_EQ(Holds("Resources/Meshes/A"), 1);
    StepFrames(3);
    EXPECT_EQ(filter->mesh, b->Find("cone"));
    EXPECT_EQ(Holds("Resources/Meshes/A"), 0);
    // Switching back and forth never keeps more than the shown and the arriving library.
    for (int i = 0; i < 4; ++i) {
        // Even turns ask for A and odd ones for B. B has no "cube", which does not matter here
        // because what is checked is the number of loaders, not the mesh.
        updater->SetMesh(i % 2 ? "Resources/Meshes/B" : "Resources/Meshes/A", "cube");
        StepFrames(2);
    }
    EXPECT_LE(ResLoader::activeResLoaderCount(), baseLoaders + 2);
}

TEST_F(MeshLibraryTest, AFailedLoadLeavesTheShownMesh) {
    updater->SetMesh("Resources/Meshes/A", "ball");
    updater->SetMesh("Resources/Meshes/Missing", "ball");
    // The filter keeps its mesh although the updater has given up the library it came from and
    // holds none now.
    EXPECT_EQ(filter->mesh, a->Find("ball"));
    EXPECT_EQ(Holds("Resources/Meshes/A"), 0) << "the previous loader is released all the same";
    EXPECT_EQ(updater->meshHolder(), nullptr);
}

TEST_F(MeshLibraryTest, AMaterialIsSetByNameAndEverythingIsReleasedWithTheComponent) {
    auto glow = std::make_shared<Material>("Glow");
    Resources::RegisterAsset("Materials/Glow", glow);
    updater->SetMaterial("Resources/Materials/Glow");
    EXPECT_EQ(renderer->material, glow);
    Resources::RegisterAsset("Materials/NotOne", std::make_shared<TextAsset>("NotOne", "text"));
    updater->SetMaterial("Resources/Materials/NotOne");
    // An asset of another type clears the material, unlike a failed mesh load, which leaves the
    // shown mesh in place.
    EXPECT_EQ(renderer->material, nullptr);
    updater->SetMesh("Resources/Meshes/A", "cube");
    EXPECT_GT(ResLoader::activeResLoaderCount(), baseLoaders);
    Object::Destroy(updater);
    // Destruction is completed by the frame step, so the counts are read after it.
    Step();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), baseLoaders);
    EXPECT_EQ(Holds("Resources/Meshes/A"), 0);
    EXPECT_EQ(Holds("Resources/Materials/Glow"), 0);
}
