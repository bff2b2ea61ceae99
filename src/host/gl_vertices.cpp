/*
 * Holds one mesh at a time in OpenGL buffers, laid out as the shaders read it. The constructor
 * makes and binds a vertex array with its two buffers, and records where each attribute lies in a
 * `Vertex`. `upload` then refills whichever buffers are bound.
 */
#include "host/gl_vertices.h"

namespace host {
namespace {

using engine::Vertex;

template <class T>
void fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void declareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever isn't a float is normalised, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

} // namespace

GlVertices::GlVertices() {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    declareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    declareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    declareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    declareAttribute(3, 2, GL_FLOAT, offsetof(Vertex, local));
}

GlVertices::~GlVertices() {
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

// Binds nothing itself, so the vertex array and the vertex buffer must still be bound from the
// constructor.
void GlVertices::upload(const engine::Mesh& mesh) {
    fill(GL_ARRAY_BUFFER, mesh.vertices());
    fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices());
}

void setOurBlending() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

} // namespace host
