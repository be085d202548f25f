/*
 * Adds the mesh to the fields of a graphic, and marks the stage changed when a running renderer
 * gets a different one.
 */
#include "engine/render/mesh.h"

#include "engine/render/redraw.h"

inline namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("Mesh", Mesh_);
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh)
{
    SetAndRedraw(*this, Mesh_, std::move(mesh));
}

} // namespace Engine
