/*
 * Builds an OpenGL program from the common vertex shader and one fragment shader, then fills its
 * uniforms by name from materials. The constructor compiles, links and lists the active uniforms
 * once, and `use` walks that list on each call. A failure on the way throws within `guarded`,
 * which leaves `linked` false. The context must be current for construction, use and destruction
 * alike.
 */
#include "host/gl_program.h"

#include "engine/base/log.h"

namespace host {
namespace {

using engine::Material;

constexpr const char* kVertexShader = "shaders/quad.vert";
using Message = std::array<char, 1024>;

// The first source that has the name decides. If its value is of another type the result is null,
// and later sources aren't asked. The pointer leads into the material itself.
template <class T>
const T* lookUp(GlProgram::Sources sources, const std::string& name) {
    for (const Material* source : sources) {
        if (!source) continue;
        const auto found = source->parameters().find(name);
        if (found != source->parameters().end()) return std::get_if<T>(&found->second);
    }
    return nullptr;
}

} // namespace

GlProgram::GlProgram(const engine::Shader& shader) {
    linked = engine::log::guarded([&] {
        const std::string file = "shaders/" + shader.name + ".frag";
        compile(GL_VERTEX_SHADER, engine::assets().text(kVertexShader), kVertexShader);
        compile(GL_FRAGMENT_SHADER, shader.source, file);
        glLinkProgram(name);
        GLint succeeded = GL_FALSE;
        glGetProgramiv(name, GL_LINK_STATUS, &succeeded);
        if (succeeded) return listUniforms();
        Message message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        throw std::runtime_error(file + ": " + message.data());
    });
}

void GlProgram::compile(GLenum stage, const std::string& source, const std::string& file) const {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    // It lives on for as long as the program holds it.
    glDeleteShader(shader);

    // The shader is still attached, so it can be queried after its deletion was asked for. A throw
    // leaves nothing to tidy up, since it goes with the program.
    GLint succeeded = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
    if (succeeded) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(file + ": " + message.data());
}

void GlProgram::listUniforms() {
    GLint total = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &total);
    for (GLint i = 0; i < total; ++i) {
        Uniform& uniform = uniforms.emplace_back();
        Message label{};
        glGetActiveUniform(name, i, label.size(), nullptr, &uniform.count, &uniform.type, label.data());
        uniform.location = glGetUniformLocation(name, label.data());
        // An array is listed as "name[0]".
        const std::string_view listed = label.data();
        // "tints[0]" becomes "tints", the name that materials use, while `count` keeps the array's
        // length. Without a bracket the whole name is taken.
        uniform.name = listed.substr(0, listed.find('['));
    }
}

void GlProgram::use(Sources sources, const TextureBinder& bindTexture) const {
    glUseProgram(name);
    int unit = 0;
    std::vector<float> numbers;
    for (const Uniform& uniform : uniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            const auto* const texture = lookUp<const engine::Texture*>(sources, uniform.name);
            bindTexture(texture ? *texture : nullptr, unit);
            // Only samplers take a unit, so units run from 0 without gaps in the order of the
            // list. `DrawKind::reads` is indexed by them, so the renderer and the warm-up rely on
            // that order.
            glUniform1i(uniform.location, unit++);
            continue;
        }

        // Fits the values to what OpenGL will read, so that it never reads past their end. An
        // array of three vec2 needs 6 floats: 4 given ones get two zeros, and 8 are cut to 6. The
        // copy in `numbers` leaves the material as it was.
        const auto padded = [&](std::size_t each) {
            const auto* const given = lookUp<std::vector<float>>(sources, uniform.name);
            numbers = given ? *given : std::vector<float>();
            numbers.resize(each * uniform.count);
            return numbers.data();
        };
        switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, uniform.count, padded(1)); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, uniform.count, padded(2)); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, uniform.count, padded(3)); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, uniform.count, padded(4)); break;
        // Not transposed: the nine numbers come column by column, as the renderer lays out
        // `_ToClip`.
        case GL_FLOAT_MAT3: glUniformMatrix3fv(uniform.location, uniform.count, GL_FALSE, padded(9)); break;
        }
    }
}

} // namespace host
