#pragma once

#include "engine/graphics/material.h"

#include <GLES3/gl3.h>

namespace host {

/// A shader, compiled and linked.
class GlProgram {
public:
    /// Where the values of uniforms are looked up, first to last.
    using Sources = std::initializer_list<const engine::Material*>;
    using TextureBinder = std::function<void(const engine::Texture* texture, int unit)>;

    /// A shader that doesn't compile is logged, and is not `usable`.
    explicit GlProgram(const engine::Shader& shader);
    ~GlProgram() { glDeleteProgram(name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool usable() const { return linked; }
    /// Sets every uniform, to zero where no source has it, so that nothing is left over from another material.
    void use(Sources sources, const TextureBinder& bindTexture) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLint count;
    };

    void compile(GLenum stage, const std::string& source, const std::string& file) const;
    void listUniforms();

    GLuint name = glCreateProgram();
    bool linked = false;
    std::vector<Uniform> uniforms;
};

} // namespace host
