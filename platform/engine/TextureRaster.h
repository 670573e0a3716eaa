#pragma once

#include <functional>

#include "platform/engine/Math.h"

namespace hw::platform {

class Texture2D;
struct Matrix4x4;
struct Mesh;

// What the engine's blits and mesh draws do to a target, on the CPU. A shader is a function: a blit's
// gets the source colour under the target pixel and the pixel's texture coordinates (0..1 across the
// target); a mesh draw's gets the interpolated texture coordinates of the mesh. Main thread only.
namespace TextureRaster {

using BlitShader = std::function<Color(Color source, Vector2 uv)>;
using MeshShader = std::function<Color(Vector2 uv)>;

// Every target pixel takes the shader's colour for the source pixel nearest to the pixel's centre, the
// source stretched over the target (a copy without a shader). The target keeps its own format.
void Blit(const Texture2D& source, Texture2D& target, const BlitShader& shader = {});

// Draws the mesh's triangles (their x and y after `model`) into the target, whose pixels cover the world
// rectangle `view` (an orthographic projection: view.xMin at the left edge, view.yMin at the bottom).
// Each pixel whose centre a triangle covers takes the shader's colour blended over what is there by
// its alpha; triangles of either winding draw, and a centre on an edge two triangles share is drawn by
// one of them.
void DrawMesh(Texture2D& target, const Mesh& mesh, const Matrix4x4& model, Rect view,
              const MeshShader& shader);

}  // namespace TextureRaster
}  // namespace hw::platform
