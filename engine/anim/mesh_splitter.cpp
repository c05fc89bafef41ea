/*
 * Takes the mesh apart into loose world-space corners, three to a triangle and grouped by
 * sub-mesh, and passes them through the planes one after another. Cut sorts a piece's triangles
 * onto two sides and has ClipTriangle split those that cross, with Between making the new corners.
 * BuildMesh then turns each final piece into a mesh in its own object's local space. The source
 * object is only read until its replacements exist, and is destroyed last.
 */
#include "engine/anim/mesh_splitter.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// A vertex with its attributes, copied for each triangle that uses it, so that clipping needs no
// index table.
struct Corner {
    Vector3 position;  // in the world while cutting
    Color32 color;
    Vector2 uv;
};

// The corner a fraction t of the way from a to b. Adding 0.5f rounds the colour bytes to the
// nearest: from 10 to 21 at t = 0.5 gives 15.5 + 0.5 = 16.
Corner Between(const Corner& a, const Corner& b, float t) {
    auto byte = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(static_cast<float>(x) +
                                          (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    return {Vector3::LerpUnclamped(a.position, b.position, t),
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {Mathf::LerpUnclamped(a.uv.x, b.uv.x, t), Mathf::LerpUnclamped(a.uv.y, b.uv.y, t)}};
}

// A piece: triangles by sub-mesh, three corners each.
using Piece = std::vector<std::vector<Corner>>;

bool HasTriangles(const Piece& piece) {
    for (auto& corners : piece) {
        if (!corners.empty()) return true;
    }
    return false;
}

// Distances this close to a plane count as on it.
constexpr float kOnPlane = 1e-5f;

// The part of the triangle on the side where `sign` times the distance is positive, as a fan.
void ClipTriangle(const Corner* tri, const float* dist, float sign, std::vector<Corner>& out) {
    // Walks the three edges, keeping corners on the wanted side or on the plane, and adding a
    // point where an edge crosses. A crossing triangle leaves three or four corners on each side.
    std::vector<Corner> polygon;
    for (int i = 0; i < 3; ++i) {
        const Corner& a = tri[i];
        const Corner& b = tri[(i + 1) % 3];
        float da = dist[i] * sign, db = dist[(i + 1) % 3] * sign;
        if (da >= -kOnPlane) polygon.push_back(a);
        // Both ends must lie beyond the tolerance on opposite sides, which also keeps the divisor
        // from zero. Distances 3 and -1 give t = 3 / (3 + 1) = 0.75.
        if ((da > kOnPlane && db < -kOnPlane) || (da < -kOnPlane && db > kOnPlane))
            polygon.push_back(Between(a, b, da / (da - db)));
    }
    // Four corners 0 1 2 3 become triangles 0 1 2 and 0 2 3, in the original winding.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

// The two sides of the piece; false when the plane leaves it whole. Triangles on one side stay
// whole; a triangle in the plane goes with the side its face looks away from, so that a plane
// along a face of a closed mesh does not cut it.
bool Cut(const Piece& piece, const Plane& plane, Piece& above, Piece& below) {
    // Both sides get a list for every sub-mesh, even one that stays empty, so sub-mesh indexes
    // still match the source's.
    above.assign(piece.size(), {});
    below.assign(piece.size(), {});
    for (size_t sub = 0; sub < piece.size(); ++sub) {
        const std::vector<Corner>& corners = piece[sub];
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Corner* tri = &corners[i];
            float dist[3];
            bool anyAbove = false, anyBelow = false;
            for (int k = 0; k < 3; ++k) {
                dist[k] = plane.GetDistanceToPoint(tri[k].position);
                anyAbove = anyAbove || dist[k] > kOnPlane;
                anyBelow = anyBelow || dist[k] < -kOnPlane;
            }
            if (anyAbove && anyBelow) {
                ClipTriangle(tri, dist, 1, above[sub]);
                ClipTriangle(tri, dist, -1, below[sub]);
                continue;
            }
            bool goesAbove = anyAbove;
            if (!anyAbove && !anyBelow) {
                // With all three corners on the plane the distances decide nothing, so the winding
                // does. A triangle without area has a zero cross product and goes below.
                Vector3 face =
                    Vector3::Cross(tri[1].position - tri[0].position, tri[2].position - tri[0].position);
                goesAbove = Vector3::Dot(face, plane.normal) < 0;
            }
            std::vector<Corner>& side = goesAbove ? above[sub] : below[sub];
            side.insert(side.end(), tri, tri + 3);
        }
    }
    // The outputs are filled even when this is false; the caller then keeps its own piece and
    // drops them.
    return HasTriangles(above) && HasTriangles(below);
}

// Writes one vertex per corner and shares none. The pose must already be final, because the world
// positions are converted back through it.
std::shared_ptr<Mesh> BuildMesh(const Piece& piece, const Transform* pose, bool colours, bool uv,
                                const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    for (const auto& corners : piece) {
        // The range starts at the current end of the index list: sub-meshes of 6 and 3 corners
        // give {0, 6} and {6, 3}.
        Mesh::SubMesh range{static_cast<int>(mesh->triangles.size()), static_cast<int>(corners.size())};
        for (const Corner& c : corners) {
            // Taken before the vertex is added, so the count is that vertex's index.
            mesh->triangles.push_back(mesh->vertexCount());
            mesh->vertices.push_back(pose->InverseTransformPoint(c.position));
            if (colours) mesh->colors32.push_back(c.color);
            if (uv) mesh->uv.push_back(c.uv);
        }
        mesh->subMeshes.push_back(range);
    }
    return mesh;
}

}  // namespace

std::vector<GameObject*> MeshSplitter::Split(const std::vector<Plane>& planes) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return {};
    const Mesh& source = *filter->mesh;
    const Transform* pose = transform();
    // A channel counts only when it has one value per vertex. Otherwise the corners carry
    // placeholders and BuildMesh leaves the channel out.
    bool colours = source.colors32.size() == source.vertices.size();
    bool uv = source.uv.size() == source.vertices.size();

    Piece whole(static_cast<size_t>(source.subMeshCount()));
    for (int sub = 0; sub < source.subMeshCount(); ++sub) {
        for (int index : source.GetTriangles(sub)) {
            if (index < 0 || index >= source.vertexCount()) continue;
            auto i = static_cast<size_t>(index);
            whole[static_cast<size_t>(sub)].push_back(
                {pose->TransformPoint(source.vertices[i]),
                 colours ? source.colors32[i] : Color32{255, 255, 255, 255}, uv ? source.uv[i] : Vector2()});
        }
    }
    // Each plane meets the pieces left by those before it, so two planes can give up to four
    // pieces.
    std::vector<Piece> pieces{whole};
    for (const Plane& plane : planes) {
        std::vector<Piece> next;
        for (const Piece& piece : pieces) {
            Piece above, below;
            if (Cut(piece, plane, above, below)) {
                next.push_back(std::move(above));
                next.push_back(std::move(below));
            } else {
                next.push_back(piece);
            }
        }
        pieces = std::move(next);
    }
    // No object has been created yet, so the original stays as it was.
    if (pieces.size() < 2) return {};

    GameObject* original = gameObject();
    auto* renderer = GetComponent<MeshRenderer>();
    auto* box = GetComponent<BoxCollider>();
    std::vector<GameObject*> made;
    for (const Piece& piece : pieces) {
        GameObject* go = GameObject::Create(original->name(), original->parent());
        go->layer = original->layer;
        go->tag = original->tag;
        // The same parent and local pose, set before BuildMesh runs, bring uncut corners back to
        // their source coordinates, up to rounding.
        go->transform()->localPosition(pose->localPosition());
        go->transform()->localRotation(pose->localRotation());
        go->transform()->localScale(pose->localScale());
        auto mesh = BuildMesh(piece, go->transform(), colours, uv, source.name());
        go->AddComponent<MeshFilter>()->mesh = mesh;
        if (renderer) go->AddComponent<MeshRenderer>()->sharedMaterials(renderer->sharedMaterials());
        if (box) {
            Bounds b = mesh->bounds();
            auto* fitted = go->AddComponent<BoxCollider>();
            fitted->center = b.center;
            fitted->size = b.size;
        }
        go->AddComponent<MeshSplitter>();
        made.push_back(go);
    }
    // Comes after the loop, which still reads the original's name, pose, materials and mesh.
    Destroy(original);
    return made;
}

}  // namespace engine
