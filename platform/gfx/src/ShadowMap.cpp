/*
 * Owns the sun's depth target and computes the matrix that renders into it. Ensure must succeed
 * before Fit, because Fit derives its texel size from the size_ that Ensure stores.
 */
#include "ShadowMap.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gfx {

bool ShadowMap::Ensure(RendererState& state, int size) {
    if (target_ && size == size_) return true;
    state.resources.DestroyRenderTarget(target_);
    target_ = state.resources.CreateRenderTarget(
        {size, size, std::nullopt, DepthBuffer::Texture, TextureFilter::Linear});
    // A failed creation leaves size 0 and an empty target, so the next call tries again.
    size_ = target_ ? size : 0;
    if (!target_) return false;
    glBindTexture(GL_TEXTURE_2D, DepthTexture(state));
    // Comparison mode belongs to the texture object, so it is set again after each remake. LEQUAL
    // passes where the reference depth is no farther than the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

GLuint ShadowMap::DepthTexture(const RendererState& state) const {
    const GpuRenderTarget* target = state.resources.targets.Get(target_);
    return target ? state.resources.TextureName(target->depth) : 0;
}

glm::mat4 ShadowMap::Fit(const Sun& sun, const Camera& camera) const {
    // With shadowDistance 100 the radius is 60 around a point 50 ahead, covering from 10 behind
    // the camera to 110 in front.
    const float radius = sun.shadowDistance * 0.6f;
    const glm::vec3 centre = camera.position + camera.forward() * (sun.shadowDistance * 0.5f);
    Camera light;
    light.rotation = LookRotation(sun.direction);
    const glm::mat4 rotationOnly = light.WorldToCamera();
    glm::vec4 lightSpaceCentre = rotationOnly * glm::vec4(centre, 1.0f);
    const float texel = 2.0f * radius / static_cast<float>(size_);
    // Rounds in light space, whose axes depend on the sun alone; a grid tied to the camera would
    // move with it. A radius of 60 and size 1000 give texels of 0.12.
    lightSpaceCentre.x = std::round(lightSpaceCentre.x / texel) * texel;
    lightSpaceCentre.y = std::round(lightSpaceCentre.y / texel) * texel;
    const glm::vec3 snappedCentre = glm::vec3(glm::inverse(rotationOnly) * lightSpaceCentre);
    // Back the light off so casters up to two radii behind the covered sphere still land in the map.
    light.position = snappedCentre - glm::normalize(sun.direction) * (3.0f * radius);
    const glm::mat4 projection = glm::orthoRH_NO(-radius, radius, -radius, radius, 0.0f, 4.0f * radius);
    return projection * light.WorldToCamera();
}

}  // namespace engine::gfx
