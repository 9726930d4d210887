/*
 * Turns live scene objects into a tinygltf model and writes that as GLB bytes. ExportGlb makes a
 * GlbBuilder, and Build sends each wanted root through AddNode, which recurses into the children
 * and adds meshes, materials and textures as it meets them. These refer to one another by index
 * into the model's arrays, and their bytes all go through AddView into one buffer. Materials and
 * textures are remembered by address, so a shared one is written once, while a mesh is written
 * again for each renderer. Build moves the model out, so a builder serves only once.
 */
#include "platform/render/glb_export.h"

#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace vorn {
namespace {

constexpr std::string_view kTexturedMaterials[] = {"VoxelLoader", "GlbMaterial"};
// glTF wants an accessor to start at a multiple of its component size, which is at most 4 bytes
// here.
constexpr size_t kViewAlignment = 4;

/// Gathers one file's model: nodes, meshes, materials and the single binary buffer that they all point into.
class GlbBuilder {
 public:
  GlbBuilder(std::span<Object* const> roots, const GlbExportOptions& options) : options(options) {
    // A null is skipped, and a repeated root keeps its first place. The set must be complete
    // before any node is added, because AddNode consults it to leave out children that are roots
    // themselves.
    for (Object* root : roots) {
      if (root && rootSet.insert(root).second) this->roots.push_back(root);
    }
    model.asset.version = "2.0";
    model.asset.generator = "Lumbrovanter";
    // Buffer() returns this one, so it has to exist before the first AddView.
    model.buffers.emplace_back();
  }

  tinygltf::Model Build(std::string_view sceneName) {
    tinygltf::Scene scene;
    scene.name = sceneName;
    for (Object* root : roots) {
      if (!Wanted(*root)) continue;
      scene.nodes.push_back(AddNode(*root, true));
    }
    model.scenes.push_back(std::move(scene));
    model.defaultScene = 0;
    // glTF does not allow a buffer of no bytes, which is what a scene without meshes would leave.
    if (Buffer().empty()) model.buffers.clear();
    return std::move(model);
  }

 private:
  bool Wanted(const Object& object) const { return !options.activeOnly || object.IsActive(); }
  std::vector<unsigned char>& Buffer() { return model.buffers.front().data; }

  static std::vector<double> Flipped(Vec3 v) { return {v.x, v.y, -v.z}; }

  int AddNode(const Object& object, bool isRoot) {
    tinygltf::Node node;
    node.name = object.name;
    // A root has no parent node in the file to carry its parent's pose, so it takes the world
    // pose.
    const Vec3 position = isRoot ? object.Position() : object.LocalPosition();
    const Quat rotation = isRoot ? object.Rotation() : object.LocalRotation();
    const Vec3 scale = isRoot ? object.WorldScale() : object.LocalScale();
    // Whatever equals glTF's default is left out of the node.
    if (position != Vec3(0)) node.translation = Flipped(position);
    // Mirroring z keeps the turn about z and reverses the turns about x and y.
    if (rotation != Quat()) node.rotation = {-rotation.x, -rotation.y, rotation.z, rotation.w};
    // Scale needs no change: mirroring z before and after it cancels out.
    if (scale != Vec3(1)) node.scale = {scale.x, scale.y, scale.z};
    // An index of -1, which AddMesh returns for nothing to draw, means no mesh to the library.
    if (const auto* renderer = object.As<MeshRenderer>()) node.mesh = AddMesh(*renderer);

    const int index = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
    for (Object* child : object.Children()) {
      // Skipping a child skips its whole subtree, except for descendants that are roots and so get
      // nodes of their own.
      if (!Wanted(*child) || rootSet.contains(child)) continue;
      const int childIndex = AddNode(*child, false);
      // The recursion may grow `nodes` and move its elements, so the parent is looked up again by
      // index; a reference kept across the call could dangle.
      model.nodes[index].children.push_back(childIndex);
    }
    return index;
  }

  /// A view of the bytes, padded so that the next view starts aligned.
  int AddView(std::span<const unsigned char> bytes, int target) {
    auto& buffer = Buffer();
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes.size();
    view.target = target;
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    // Rounds up to the alignment: 10 bytes become 12, while the view's own length stays 10.
    buffer.resize((buffer.size() + kViewAlignment - 1) / kViewAlignment * kViewAlignment);
    model.bufferViews.push_back(std::move(view));
    return static_cast<int>(model.bufferViews.size()) - 1;
  }

  template <class T>
  int AddAccessor(std::span<const T> values, int componentType, int type, bool normalized = false,
                  int target = TINYGLTF_TARGET_ARRAY_BUFFER) {
    tinygltf::Accessor accessor;
    const auto* first = reinterpret_cast<const unsigned char*>(values.data());
    // The bytes are copied into the buffer, so callers may pass local vectors. No stride is set,
    // so T must be packed exactly as glTF expects the element.
    accessor.bufferView = AddView({first, values.size_bytes()}, target);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = values.size();
    accessor.normalized = normalized;
    model.accessors.push_back(std::move(accessor));
    return static_cast<int>(model.accessors.size()) - 1;
  }

  int AddMesh(const MeshRenderer& renderer) {
    const MeshPtr& shared = renderer.GetMesh();
    if (!shared) return -1;
    const MeshData& data = shared->Data();
    std::vector<MeshData::SubMesh> parts = data.subMeshes;
    // A mesh without sub-meshes counts as one part that spans all its indices.
    if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(data.indices.size())});
    const bool anyTriangles =
        std::ranges::any_of(parts, [](const MeshData::SubMesh& part) { return part.indexCount >= 3; });
    // Decided before any accessor is added, so that a mesh left out puts no stray data in the
    // buffer.
    if (data.positions.empty() || !anyTriangles) return -1;

    // Shared by all primitives, so the vertices are stored once however many parts there are.
    std::map<std::string, int> attributes;
    {
      std::vector<Vec3> positions;
      positions.reserve(data.positions.size());
      // glTF requires the bounds of POSITION. They are taken after the flip, as z from 1 to 3
      // becomes -3 to -1; the extreme starting values let the first vertex set both.
      Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const Vec3& p : data.positions) {
        const Vec3 flipped(p.x, p.y, -p.z);
        positions.push_back(flipped);
        low = glm::min(low, flipped);
        high = glm::max(high, flipped);
      }
      const int accessor =
          AddAccessor(std::span<const Vec3>(positions), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
      model.accessors[accessor].minValues = {low.x, low.y, low.z};
      model.accessors[accessor].maxValues = {high.x, high.y, high.z};
      attributes["POSITION"] = accessor;
    }
    if (!data.normals.empty()) {
      std::vector<Vec3> normals;
      normals.reserve(data.normals.size());
      for (const Vec3& n : data.normals) normals.emplace_back(n.x, n.y, -n.z);
      attributes["NORMAL"] =
          AddAccessor(std::span<const Vec3>(normals), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
    }
    if (!data.colors.empty()) {
      // Normalized, so a byte of 255 is read as 1.
      attributes["COLOR_0"] = AddAccessor(std::span<const Color32>(data.colors), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                          TINYGLTF_TYPE_VEC4, true);
    }
    if (!data.uvs.empty()) {
      std::vector<Vec2> uvs;
      uvs.reserve(data.uvs.size());
      // A v of 0.25 from the bottom becomes 0.75 from the top.
      for (const Vec2& uv : data.uvs) uvs.emplace_back(uv.x, 1 - uv.y);
      attributes["TEXCOORD_0"] =
          AddAccessor(std::span<const Vec2>(uvs), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2);
    }

    tinygltf::Mesh mesh;
    mesh.name = renderer.object.name;
    for (size_t part = 0; part < parts.size(); ++part) {
      const auto [first, count] = parts[part];
      // `part` still counts a skipped part, so later ones keep their own materials.
      if (count < 3) continue;
      // Drops indices that do not fill a triangle: 8 become 6.
      std::vector<uint32_t> indices(data.indices.begin() + first, data.indices.begin() + first + count - count % 3);
      // Negating z turns each triangle over; making (0, 1, 2) into (0, 2, 1) turns it back to face
      // the same way.
      for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
      tinygltf::Primitive primitive;
      primitive.attributes = attributes;
      primitive.indices = AddAccessor(std::span<const uint32_t>(indices), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                      TINYGLTF_TYPE_SCALAR, false, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      primitive.material = AddMaterial(renderer.MaterialOf(part));
      primitive.mode = TINYGLTF_MODE_TRIANGLES;
      mesh.primitives.push_back(std::move(primitive));
    }
    model.meshes.push_back(std::move(mesh));
    return static_cast<int>(model.meshes.size()) - 1;
  }

  int AddMaterial(const Material& material) {
    // The key is the address, so materials must stay alive and in place until Build is done.
    if (const auto known = materials.find(&material); known != materials.end()) return known->second;
    tinygltf::Material out;
    out.name = material.name;
    const Color c = material.color;
    out.pbrMetallicRoughness.baseColorFactor = {c.r, c.g, c.b, c.a};
    out.pbrMetallicRoughness.metallicFactor = 0;
    out.alphaMode = material.blend == Blend::Opaque ? "OPAQUE" : "BLEND";
    out.doubleSided = material.twoSided;
    // Matched against the start of the name, so any ending is accepted.
    const bool textured = std::ranges::any_of(
        kTexturedMaterials, [&](std::string_view prefix) { return material.name.starts_with(prefix); });
    if (textured && material.mainTexture) {
      if (material.mainTexture->AsTarget()) {
        Log::Warning("voxel Can't export a {0} base texture in material {1}", "RenderTexture", material.name);
      } else {
        out.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*material.mainTexture);
      }
    }
    model.materials.push_back(std::move(out));
    const int index = static_cast<int>(model.materials.size()) - 1;
    materials.emplace(&material, index);
    return index;
  }

  int AddTexture(const Texture& texture) {
    if (const auto known = textures.find(&texture); known != textures.end()) return known->second;
    const Bytes png = texture.ReadPixels().EncodePng();
    tinygltf::Image image;
    image.mimeType = "image/png";
    // A picture is neither vertex nor index data, so its view gets 0 for a target.
    image.bufferView = AddView(png, 0);
    model.images.push_back(std::move(image));

    // Each texture brings its own image and sampler, even when another has the same settings.
    const TextureOptions& settings = texture.Options();
    tinygltf::Sampler sampler;
    sampler.magFilter = settings.smooth ? TINYGLTF_TEXTURE_FILTER_LINEAR : TINYGLTF_TEXTURE_FILTER_NEAREST;
    sampler.minFilter = settings.smooth ? TINYGLTF_TEXTURE_FILTER_LINEAR : TINYGLTF_TEXTURE_FILTER_NEAREST;
    sampler.wrapS = sampler.wrapT =
        settings.repeat ? TINYGLTF_TEXTURE_WRAP_REPEAT : TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    model.samplers.push_back(std::move(sampler));

    tinygltf::Texture out;
    out.source = static_cast<int>(model.images.size()) - 1;
    out.sampler = static_cast<int>(model.samplers.size()) - 1;
    model.textures.push_back(std::move(out));
    const int index = static_cast<int>(model.textures.size()) - 1;
    textures.emplace(&texture, index);
    return index;
  }

  // Borrowed pointers: the objects must outlive Build.
  std::vector<Object*> roots;
  std::unordered_set<const Object*> rootSet;
  GlbExportOptions options;
  tinygltf::Model model;
  std::unordered_map<const Material*, int> materials;
  std::unordered_map<const Texture*, int> textures;
};

}  // namespace

std::vector<uint8_t> ExportGlb(std::span<Object* const> roots, std::string_view sceneName,
                               const GlbExportOptions& options) {
  const tinygltf::Model model = GlbBuilder(roots, options).Build(sceneName);
  std::ostringstream stream;
  tinygltf::TinyGLTF writer;
  // The flags ask for no pretty printing and for the binary form.
  if (!writer.WriteGltfSceneToStream(&model, stream, false, true)) {
    Log::Error("glb The library refused to write scene {}", sceneName);
    return {};
  }
  const std::string bytes = std::move(stream).str();
  return {bytes.begin(), bytes.end()};
}

}  // namespace vorn
