/*
 * Joins shader sources to their prelude and keeps a material's uniform values by name. Parsed
 * numbers, colours and vectors all end in setFloats, so every value that isn't a texture is stored
 * as a plain list of floats. Readers get that list back, or its first four as a vector.
 */
#include "engine/graphics/material.h"

namespace engine {

Shader Shader::load(const std::string& name) {
    return {name, assets().text("shaders/prelude.glsl") + "#line 1\n" + assets().text("shaders/" + name + ".frag")};
}

Material Material::parse(const Data& data) {
    data.allowOnly({"shader", "parameters", "resolution", "solid"});
    Material material(read<const Shader*>(data.required("shader")));
    if (const Data resolution = data["resolution"]) {
        material.share = read<float>(resolution);
        // Written as a negated test so that NaN fails too.
        if (!(material.share > 0 && material.share <= 1))
            resolution.fail("the resolution must be above 0 and at most 1");
    }
    if (const Data solid = data["solid"]) material.wholeShape = read<bool>(solid);
    for (const auto& [name, value] : data["parameters"].entries()) {
        if (value.isText() && value.text().starts_with('#'))
            material.setColor(name.text(), read<Color>(value));
        else
            material.setFloats(name.text(), read<std::vector<float>>(value));
    }
    return material;
}

void Material::setFloats(std::string_view name, std::span<const float> numbers) {
    values[std::string(name)] = std::vector(numbers.begin(), numbers.end());
}

void Material::setVectors(std::string_view name, std::span<const Vec4> vectors) {
    setFloats(name, {reinterpret_cast<const float*>(vectors.data()), vectors.size() * Vec4::length()});
}

void Material::setTexture(std::string_view name, const Texture* texture) {
    values[std::string(name)] = texture;
}

std::span<const float> Material::getFloats(std::string_view name) const {
    const auto found = values.find(name);
    // A texture under this name reads as empty, just like a missing one. The span points into the
    // stored vector, so setting the name again ends its use.
    const auto* numbers = found == values.end() ? nullptr : std::get_if<std::vector<float>>(&found->second);
    return numbers ? std::span(*numbers) : std::span<const float>();
}

Vec4 Material::getVector(std::string_view name) const {
    const std::span<const float> numbers = getFloats(name);
    Vec4 vector(0);
    // One stored number n gives (n, 0, 0, 0), and of six only the first four are taken.
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), Vec4::length()), &vector.x);
    return vector;
}

} // namespace engine
