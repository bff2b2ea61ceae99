#pragma once

#include "engine/graphics/draw_list.h"

#include <GLES3/gl3.h>

#include <array>

namespace host {

/// A vertex array and its buffers, laid out as every shader of ours takes a mesh. Making it binds it.
class GlVertices {
public:
    GlVertices();
    ~GlVertices();
    GlVertices(const GlVertices&) = delete;
    GlVertices& operator=(const GlVertices&) = delete;

    /// Hands OpenGL the mesh, in place of the one before.
    void upload(const engine::Mesh& mesh);

private:
    GLuint vertexArray = 0;
    std::array<GLuint, 2> buffers{};
};

/// What every draw of ours shares: colours are premultiplied by their alpha, and dithering would only cost time.
void setOurBlending();

} // namespace host
