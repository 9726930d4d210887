/*
 * Exports small object trees with ExportGlb, parses the bytes with tinygltf and compares the
 * parsed model with the source scene. The fixture builds the tree; Read turns exported bytes into
 * a model, and Named and Values pick nodes and vertex data out of it. Many expected numbers follow
 * from the change of handedness and picture origin: z is negated, triangle winding is reversed and
 * v becomes 1 - v.
 */
#include "platform/render/glb_export.h"

#include <tiny_gltf.h>

#include <cstring>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

/// A root, turned and moved, with a textured triangle, an empty mesh below it and a hidden child.
class GlbExportTest : public SceneTest {
 protected:
  GlbExportTest() {
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalEuler({0, 90, 0});
    Image picture(2, 2);
    picture.At(0, 0) = {255, 0, 0};
    picture.At(1, 0) = {0, 255, 0};
    picture.At(0, 1) = {0, 0, 255};
    picture.At(1, 1) = {255, 255, 0};
    texture = Texture::Make(picture, {.smooth = false});

    MeshData data;
    data.positions = {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}};
    data.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    data.colors = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    // With two texels to a side, 0.25 and 0.75 hit texel centres, so a small rounding error can't
    // move a lookup to a neighbour.
    data.uvs = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}};
    data.indices = {0, 1, 2};
    box.SetLocalPosition({0, 0, 5});
    box.Add<MeshRenderer>(Mesh::Make(data), Textured("GlbMaterialBox", texture));
    empty.Add<MeshRenderer>(Mesh::Make({}), Material::Default());
    hidden.Add<MeshRenderer>(Mesh::Make(data), Material::Default());
    hidden.SetActive(false);
  }

  static MaterialPtr Textured(std::string name, TexturePtr picture) {
    return Material::Make({.name = std::move(name), .color = {1, 0.5f, 0.25f, 1}, .mainTexture = std::move(picture)});
  }

  static tinygltf::Model Read(const std::vector<uint8_t>& bytes) {
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    // A parse failure is recorded with the loader's message but doesn't end the test; the caller
    // goes on with whatever the model holds.
    EXPECT_TRUE(loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), bytes.size())) << error;
    return model;
  }

  static const tinygltf::Node& Named(const tinygltf::Model& model, std::string_view name) {
    const auto found = std::ranges::find(model.nodes, name, &tinygltf::Node::name);
    if (found == model.nodes.end()) throw std::runtime_error(std::string(name) + " is not in the file");
    // The reference points into the model passed in, so the caller must keep that model alive
    // while using the node.
    return *found;
  }

  template <class T>
  static std::vector<T> Values(const tinygltf::Model& model, int accessorIndex) {
    const auto& accessor = model.accessors.at(accessorIndex);
    const auto& view = model.bufferViews.at(accessor.bufferView);
    const auto& buffer = model.buffers.at(view.buffer);
    std::vector<T> values(accessor.count);
    // The bytes are copied as they lie, so T must match the accessor's element exactly, and the
    // elements must be packed without a stride between them: three Vec3 positions are 3 x 12 = 36
    // bytes.
    std::memcpy(values.data(), buffer.data.data() + view.byteOffset + accessor.byteOffset, values.size() * sizeof(T));
    return values;
  }

  // Members are initialised in this order, so a parent must be declared before the children made
  // from it; the constructor body then fills in the finished tree.
  Object& root = Object::Create("Root");
  Object& box = root.AddChild("Box");
  Object& empty = box.AddChild("Empty");
  Object& hidden = root.AddChild("Hidden");
  TexturePtr texture;
};

TEST_F(GlbExportTest, OneRootBringsItsActiveTreeAtLocalPoses) {
  Object* roots[] = {&root};
  const auto model = Read(ExportGlb(roots, "Tower"));
  ASSERT_EQ(model.scenes.size(), 1u);
  EXPECT_EQ(model.scenes[0].name, "Tower");
  ASSERT_EQ(model.scenes[0].nodes.size(), 1u);
  // Root, Box and Empty are written; Hidden is inactive and left out.
  EXPECT_EQ(model.nodes.size(), 3u);
  const auto& top = model.nodes[model.scenes[0].nodes[0]];
  EXPECT_EQ(top.name, "Root");
  EXPECT_EQ(top.translation, (std::vector<double>{1, 2, -3}));
  // glTF stores a rotation as x, y, z, w, while Quat takes w first, hence index 3 in front.
  ASSERT_EQ(top.rotation.size(), 4u);
  // A quarter turn about y comes back the other way round in the mirrored space.
  const Quat turned(static_cast<float>(top.rotation[3]), static_cast<float>(top.rotation[0]),
                    static_cast<float>(top.rotation[1]), static_cast<float>(top.rotation[2]));
  const Vec3 x = turned * Vec3(1, 0, 0);
  EXPECT_NEAR(x.z, 1, 1e-5);
  ASSERT_EQ(top.children.size(), 1u);
  const auto& child = model.nodes[top.children[0]];
  EXPECT_EQ(child.name, "Box");
  EXPECT_EQ(child.translation, (std::vector<double>{0, 0, -5}));
  EXPECT_GE(child.mesh, 0);
  ASSERT_EQ(child.children.size(), 1u);
  EXPECT_EQ(model.nodes[child.children[0]].name, "Empty");
  // An object whose mesh is empty keeps its node, so the tree stays whole, but gets no mesh; -1 is
  // tinygltf's value for none.
  EXPECT_EQ(model.nodes[child.children[0]].mesh, -1);
  EXPECT_EQ(model.meshes.size(), 1u);
}

TEST_F(GlbExportTest, AListOfAnObjectAndItsDescendantsGivesEachOnceAsARootAtItsWorldPose) {
  // The box is listed twice and is also a descendant of the root, yet it comes out once. Four
  // entries give three nodes, none with children, because each is placed by its own world pose.
  Object* roots[] = {&root, &box, &empty, &box};
  const auto model = Read(ExportGlb(roots, "Listed"));
  ASSERT_EQ(model.scenes[0].nodes.size(), 3u);
  EXPECT_EQ(model.nodes.size(), 3u);
  for (const auto& node : model.nodes) EXPECT_TRUE(node.children.empty()) << node.name;
  // The box stands 5 along the root's z, which the turn sends along world x.
  const auto& placed = Named(model, "Box").translation;
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_NEAR(placed[0], 1 + 5, 1e-5);
  EXPECT_NEAR(placed[1], 2, 1e-5);
  EXPECT_NEAR(placed[2], -3, 1e-5);

  Object* hiddenRoot[] = {&hidden};
  // An inactive object is skipped even when it is given as a root, which leaves a scene without
  // nodes; activeOnly = false brings it in.
  EXPECT_TRUE(Read(ExportGlb(hiddenRoot, "None")).scenes[0].nodes.empty());
  const auto all = Read(ExportGlb(hiddenRoot, "All", {.activeOnly = false}));
  EXPECT_EQ(all.scenes[0].nodes.size(), 1u);
}

TEST_F(GlbExportTest, MirrorsZReversesWindingAndFlipsV) {
  Object* roots[] = {&box};
  const auto model = Read(ExportGlb(roots, "Box"));
  ASSERT_EQ(model.meshes.size(), 1u);
  ASSERT_EQ(model.meshes[0].primitives.size(), 1u);
  const auto& primitive = model.meshes[0].primitives[0];
  const auto positions = Values<Vec3>(model, primitive.attributes.at("POSITION"));
  EXPECT_EQ(positions, (std::vector<Vec3>{{0, 0, -1}, {1, 0, -2}, {0, 1, -3}}));
  const auto& bounds = model.accessors[primitive.attributes.at("POSITION")];
  // Negating z swaps the ends of its range: source values 1 to 3 become -3 to -1, so the bounds
  // must be those of the mirrored positions.
  EXPECT_EQ(bounds.minValues, (std::vector<double>{0, 0, -3}));
  EXPECT_EQ(bounds.maxValues, (std::vector<double>{1, 1, -1}));
  EXPECT_EQ(Values<Vec3>(model, primitive.attributes.at("NORMAL"))[0], Vec3(0, 0, 1));
  // Mirroring one axis turns a triangle's front to the back; swapping its last two corners turns
  // it round again.
  EXPECT_EQ(Values<uint32_t>(model, primitive.indices), (std::vector<uint32_t>{0, 2, 1}));
  const auto uvs = Values<Vec2>(model, primitive.attributes.at("TEXCOORD_0"));
  EXPECT_EQ(uvs, (std::vector<Vec2>{{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}}));
  EXPECT_EQ(Values<Color32>(model, primitive.attributes.at("COLOR_0"))[2], Color32(70, 80, 90));
  EXPECT_TRUE(model.accessors[primitive.attributes.at("COLOR_0")].normalized);
}

TEST_F(GlbExportTest, EmbedsTheBaseTextureSoThatEachTextureCoordinateFindsItsTexel) {
  Object* roots[] = {&box};
  const auto model = Read(ExportGlb(roots, "Box"));
  const auto& material = model.materials.at(model.meshes[0].primitives[0].material);
  EXPECT_EQ(material.name, "GlbMaterialBox");
  EXPECT_EQ(material.pbrMetallicRoughness.baseColorFactor, (std::vector<double>{1, 0.5, 0.25, 1}));
  const int textureIndex = material.pbrMetallicRoughness.baseColorTexture.index;
  ASSERT_GE(textureIndex, 0);
  const auto& image = model.images.at(model.textures.at(textureIndex).source);
  EXPECT_EQ(image.mimeType, "image/png");
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.component, 4);
  EXPECT_EQ(model.samplers.at(model.textures[textureIndex].sampler).magFilter, TINYGLTF_TEXTURE_FILTER_NEAREST);

  // glTF reads pictures from the top row down; each corner of the triangle finds the texel it was given.
  const auto uvs = Values<Vec2>(model, model.meshes[0].primitives[0].attributes.at("TEXCOORD_0"));
  const Image original = texture->ReadPixels();
  const Vec2i cells[] = {{0, 0}, {1, 0}, {0, 1}};
  for (size_t i = 0; i < uvs.size(); ++i) {
    // Corner 0 has the exported uv (0.25, 0.75): column 0, row 1, byte offset (1 x 2 + 0) x 4 = 8.
    // Row 1 from the top is the bottom row, which the source image calls y = 0.
    const int column = static_cast<int>(uvs[i].x * image.width);
    const int row = static_cast<int>(uvs[i].y * image.height);
    const unsigned char* texel = &image.image[(row * image.width + column) * 4];
    const Color32 expected = original.At(cells[i].x, cells[i].y);
    EXPECT_EQ(Color32(texel[0], texel[1], texel[2], texel[3]), expected) << "corner " << i;
  }
}

TEST_F(GlbExportTest, OnlyNamedMaterialsCarryAPlainPicture) {
  // This texture was embedded under the material name GlbMaterialBox; under the name Plain the
  // material is written without it, so the name decides.
  box.As<MeshRenderer>()->SetMaterial(Textured("Plain", texture));
  Object* roots[] = {&box};
  auto model = Read(ExportGlb(roots, "Box"));
  EXPECT_EQ(model.materials.at(0).pbrMetallicRoughness.baseColorTexture.index, -1);
  EXPECT_TRUE(model.images.empty());

  box.As<MeshRenderer>()->SetMaterial(Textured("VoxelLoaderTarget", Texture::MakeTarget({4, 4})));
  model = Read(ExportGlb(roots, "Box"));
  EXPECT_EQ(model.materials.at(0).pbrMetallicRoughness.baseColorTexture.index, -1);
  EXPECT_TRUE(Logged("voxel Can't export a RenderTexture base texture in material VoxelLoaderTarget"));

  // Blended materials say so; two sub-meshes of one material share it.
  box.As<MeshRenderer>()->SetMaterial(Material::Make({.name = "Glass", .blend = Blend::Alpha}));
  MeshData two = box.As<MeshRenderer>()->GetMesh()->Data();
  // Both sub-meshes draw the same three vertices, the first from index 0 and the second from index
  // 3. They become two primitives that refer to one material entry.
  two.indices = {0, 1, 2, 0, 1, 2};
  two.subMeshes = {{0, 3}, {3, 3}};
  box.As<MeshRenderer>()->SetMesh(Mesh::Make(two));
  model = Read(ExportGlb(roots, "Box"));
  ASSERT_EQ(model.meshes.at(0).primitives.size(), 2u);
  EXPECT_EQ(model.materials.size(), 1u);
  EXPECT_EQ(model.materials[0].alphaMode, "BLEND");
}

TEST_F(GlbExportTest, NothingToDrawStillMakesAValidFile) {
  Object* roots[] = {&empty};
  const auto bytes = ExportGlb(roots, "Empty");
  // A GLB file begins with a 12-byte header whose first four bytes are the magic; checking the
  // size first keeps the read below in range.
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "glTF");
  const auto model = Read(bytes);
  EXPECT_TRUE(model.meshes.empty());
  EXPECT_EQ(model.nodes.at(0).mesh, -1);
}

}  // namespace
}  // namespace vorn
