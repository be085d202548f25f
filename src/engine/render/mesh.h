// Flat meshes in the world.

#pragma once

#include "engine/render/graphic.h"

#include <string>
#include <vector>

inline namespace Engine {

/// A polygon in a unit square around the origin, stretched over the rectangle of the object that shows it.
struct Mesh {
    std::string Name;
    std::vector<Vec2> Points;

    void Describe(Fields& fields) { fields("Points", Points); }
};

/// Authored: `Mesh`. With none it fills its whole rectangle.
class MeshRenderer final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Asset<Mesh>& GetMesh() const { return Mesh_; }
    void SetMesh(Asset<Mesh> mesh);

private:
    Asset<Mesh> Mesh_;
};

} // namespace Engine
