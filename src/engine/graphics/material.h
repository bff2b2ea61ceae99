#pragma once

#include "engine/data/assets.h"
#include "engine/graphics/texture.h"

namespace engine {

/// The asset `shaders/<name>.frag`. What it may read is declared in `shaders/prelude.glsl`.
struct Shader {
    static Shader load(const std::string& name);

    std::string name;
    /// With the prelude before it.
    std::string source;
};

/// A shader and the values of its uniforms. The asset is `materials/<name>.yaml`:
///
///     shader: water
///     parameters: {_FillUvHeight: 1, _Deep: '#204060'}
///     resolution: 0.5
///     solid: true
///
/// `resolution`, 1 unless given, is the share of the screen's that a picture without fine detail may be painted at.
/// `solid`, false unless given, says that the shader paints every pixel of the shape opaque until it dissolves.
class Material {
public:
    static constexpr const char* kFolder = "materials";
    /// Numbers, as many as the uniform holds, or a texture.
    using Parameter = std::variant<std::vector<float>, const Texture*>;
    using Parameters = std::map<std::string, Parameter, std::less<>>;

    /// Without a shader it draws as a plain sprite.
    explicit Material(const Shader* drawnBy = nullptr) : program(drawnBy) {}
    static Material parse(const Data& data);

    const Shader* shader() const { return program; }
    const Parameters& parameters() const { return values; }
    float resolution() const { return share; }
    /// Whether all that it paints hides what lies behind.
    bool solid() const { return wholeShape && getFloat("_DissolveAmount") == 0; }

    void setFloat(std::string_view name, float value) { setFloats(name, {&value, 1}); }
    void setVector(std::string_view name, Vec4 value) { setFloats(name, {&value.x, 4}); }
    void setColor(std::string_view name, Color value) { setVector(name, value); }
    void setFloats(std::string_view name, std::span<const float> numbers);
    void setVectors(std::string_view name, std::span<const Vec4> vectors);
    /// The texture must outlive its use here.
    void setTexture(std::string_view name, const Texture* texture);

    /// Empty, or zero, where nothing was set.
    std::span<const float> getFloats(std::string_view name) const;
    float getFloat(std::string_view name) const { return getVector(name).x; }
    Vec4 getVector(std::string_view name) const;

private:
    const Shader* program;
    Parameters values;
    float share = 1;
    bool wholeShape = false;
};

} // namespace engine
