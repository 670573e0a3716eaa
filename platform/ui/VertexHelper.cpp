/*
 * Builds a mesh as vertices plus triangle indices and converts it to and from a flat stream of
 * three vertices per triangle.
 */
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace hw::platform {

namespace {

std::uint8_t Channel(float value) {
    // Clamping first keeps the result within 0 to 255; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 Color32::From(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the vertices are added: a second quad starts at 4 and gets (4, 5, 6) and (6, 7,
    // 4).
    const int start = currentVertCount();
    for (const UIVertex& vertex : quad) vertices_.push_back(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // Shared vertices are repeated, so a quad's 4 become 6. Indices are not range-checked.
    for (int index : indices_) stream.push_back(vertices_[static_cast<std::size_t>(index)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    vertices_ = stream;
    indices_.reserve(stream.size());
    for (std::size_t i = 0; i < stream.size(); ++i) indices_.push_back(static_cast<int>(i));
}

}  // namespace hw::platform
