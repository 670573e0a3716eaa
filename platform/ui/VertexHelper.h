#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

// A colour of 8 bits per channel, as a UI vertex carries it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Each channel clamped to 0..1, scaled by 255 and rounded to the nearest integer.
    static Color32 From(Color color);
    friend bool operator==(Color32, Color32) = default;
};

// One vertex of a UI element's mesh; z stays 0 and only the first texture coordinate is used.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector4 uv0;
};

// The mesh a UI element is drawn with while it is being built: vertices and a triangle index list.
// Mesh modifiers work on its triangle stream (three vertices per triangle).
class VertexHelper {
  public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0) {
        vertices_.push_back({position, color, uv0});
    }
    void AddTriangle(int a, int b, int c);
    // Bottom-left, top-left, top-right, bottom-right: triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    void PopulateUIVertex(UIVertex& vertex, int index) const {
        vertex = vertices_[static_cast<std::size_t>(index)];
    }
    void SetUIVertex(const UIVertex& vertex, int index) {
        vertices_[static_cast<std::size_t>(index)] = vertex;
    }

    // Every triangle's three vertices in order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces the mesh by a triangle stream.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace hw::platform
