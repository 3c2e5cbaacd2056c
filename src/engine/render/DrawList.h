#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

enum class Blend { Alpha, Additive };

/// One frame as triangles in window pixels, ready for any graphics back-end.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };
    /// A run of triangles that takes one draw call.
    struct Batch {
        int texture;
        Blend blend;
        Rect clip;
        int firstVertex;
        int vertexCount;
        /// The indices count from the batch's first vertex.
        int firstIndex;
        int indexCount;
    };

    Color background = Color::Black();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};
