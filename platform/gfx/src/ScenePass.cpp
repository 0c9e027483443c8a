/*
 * Draws one view of a scene: a shadow map from the sun, then sky, opaque and transparent items.
 * Collect runs once per kind, dropping what is unwanted or outside the frustum, sorting the rest
 * and grouping it into instanced batches. The batches of all kinds put their matrices into one
 * shared scratch array, which must be uploaded after the last Collect and before the first draw.
 * Batches hold pointers into the mesh and material pools, so they are good only within the Render
 * call that built them.
 */
#include "ScenePass.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "BuiltinShaders.h"

namespace engine::gfx {
namespace {
using Planes = std::array<glm::vec4, 6>;

// Frustum planes of a view-projection (inside: dot(plane, (p, 1)) >= 0), normalised.
Planes FrustumPlanes(const glm::mat4& m) {
    // glm indexes by column first, so each row is picked across the four columns. Clip space keeps
    // -w <= x <= w, which is row3 + row0 >= 0 and row3 - row0 >= 0, and likewise for y and z.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]}, row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]}, row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    Planes planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Errs towards drawing: a sphere of radius 1 with its centre 0.5 outside a plane stays, at 1.5 it
// goes, and one near a corner may pass without being in view. The planes must be normalised for
// this comparison with the radius.
bool SphereVisible(const Planes& planes, glm::vec3 centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// Takes the longest of the three axis columns, so the sphere still covers a mesh scaled unevenly:
// scale (1, 2, 3) turns radius 0.5 into 1.5.
float MaxScale(const glm::mat4& m) {
    return std::sqrt(
        std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                  glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

// Opaque and Transparent split the materials between them without overlap; a transparent material
// casts no shadow even with castsShadows set.
bool Wanted(const MaterialDesc& material, BatchKind kind) {
    if (kind == BatchKind::ShadowCaster) return material.castsShadows && !material.transparent;
    return material.transparent == (kind == BatchKind::Transparent);
}

void SetCulling(bool doubleSided) {
    if (doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}
}  // namespace

void ScenePass::Render(RendererState& state, const Camera& camera, RenderTargetId target,
                       std::span<const DrawItem> items) {
    const Environment& env = state.environment;
    const glm::mat4 viewProjection = camera.ViewProjection();
    state.instanceScratch.clear();
    // A size of 0 or less becomes 16. If Ensure fails, the view is drawn without shadows.
    const bool shadows =
        env.sun.castsShadows && shadowMap_.Ensure(state, std::max(env.sun.shadowMapSize, 16));
    const glm::mat4 lightViewProjection = shadows ? shadowMap_.Fit(env.sun, camera) : glm::mat4(1.0f);
    // Culls against the light's frustum, as something out of the camera's view can still cast a
    // shadow into it.
    if (shadows) Collect(state, items, lightViewProjection, camera, BatchKind::ShadowCaster, shadowBatches_);
    Collect(state, items, viewProjection, camera, BatchKind::Opaque, opaqueBatches_);
    Collect(state, items, viewProjection, camera, BatchKind::Transparent, transparentBatches_);
    // One upload serves both the shadow and the scene passes; each batch finds its matrices by its
    // offset in this buffer, 64 bytes per instance.
    glBindBuffer(GL_ARRAY_BUFFER, state.resources.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(state.instanceScratch.size() * sizeof(glm::mat4)),
                 state.instanceScratch.data(), GL_STREAM_DRAW);

    if (shadows) DrawShadows(state, lightViewProjection);
    BindTarget(state, target);
    glDepthMask(GL_TRUE);
    glClearColor(env.sky.horizon.r, env.sky.horizon.g, env.sky.horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (env.sky.drawn) DrawSky(state, camera);
    const glm::mat4* light = shadows ? &lightViewProjection : nullptr;
    DrawMaterials(state, camera, light, opaqueBatches_, false);
    DrawMaterials(state, camera, light, transparentBatches_, true);
    glBindVertexArray(0);
}

// Items whose mesh or material is gone are skipped without a message. Transparent items go
// farthest first, since blending needs what lies behind to be there already; shadow casters are
// ordered by mesh only to bring equal meshes together.
void ScenePass::Collect(RendererState& state, std::span<const DrawItem> items,
                        const glm::mat4& viewProjection, const Camera& camera, BatchKind kind,
                        std::vector<Batch>& out) {
    const Planes planes = FrustumPlanes(viewProjection);
    const glm::vec3 forward = camera.forward();
    entries_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const GpuMesh* mesh = state.resources.meshes.Get(items[i].mesh);
        const MaterialDesc* material = state.resources.materials.Get(items[i].material);
        if (!mesh || !material || mesh->indexCount == 0 || !Wanted(*material, kind)) continue;
        const glm::vec3 centre = glm::vec3(items[i].world * glm::vec4(mesh->boundsCentre, 1.0f));
        const float radius = mesh->boundsRadius * MaxScale(items[i].world);
        if (!SphereVisible(planes, centre, radius)) {
            // Shadow culling is not counted, so an item counts at most once per view.
            if (kind != BatchKind::ShadowCaster) ++state.stats.itemsCulled;
            continue;
        }
        // Material in the upper half, mesh in the lower: material 2 and mesh 5 give 0x200000005.
        // Shadow casters use the mesh alone, since that pass sets nothing from the material and
        // can draw mixed materials together.
        const uint64_t key = (static_cast<uint64_t>(items[i].material.index) << 32) | items[i].mesh.index;
        entries_.push_back({kind == BatchKind::ShadowCaster ? items[i].mesh.index : key,
                            glm::distance(centre, camera.position),
                            glm::dot(centre - camera.position, forward), i});
    }
    // A software rasteriser pays for every shaded fragment: opaque items go nearest first, so the depth
    // test rejects much of what lies behind them. Near is the view-space depth of the bounding sphere's
    // centre: up close (seated at the screen) the camera is inside the spheres of the screen and of what
    // frames it, where any distance to the sphere is 0 for all of them.
    if (kind == BatchKind::Transparent)
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    else if (kind == BatchKind::Opaque)
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.viewDepth < b.viewDepth; });
    else
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Only opaque items may leave their sorted order, as the depth test settles what is seen.
    // Transparent ones must keep it, so just neighbours are merged.
    if (kind == BatchKind::Opaque)
        GroupNearEnough(state, items, out);
    else
        GroupRuns(state, items, out);
}

// Items sharing mesh and material become one draw where they come one after another.
void ScenePass::GroupRuns(RendererState& state, std::span<const DrawItem> items, std::vector<Batch>& out) {
    out.clear();
    for (size_t e = 0; e < entries_.size(); ++e) {
        const DrawItem& item = items[entries_[e].item];
        // Keys A A B A give three batches of 2, 1 and 1. The matrices are appended in the same
        // order, so each batch's run stays contiguous.
        if (e == 0 || entries_[e].key != entries_[e - 1].key)
            out.push_back({state.resources.meshes.Get(item.mesh),
                           state.resources.materials.Get(item.material), state.instanceScratch.size(), 0});
        state.instanceScratch.push_back(item.world);
        ++out.back().instanceCount;
    }
}

// Nearest first, but an item joins the draw of an earlier one with its mesh and material while it lies
// not much deeper than that draw's first item: a room's chairs or wall panels stay one draw, while the
// screen right before the camera is never held back behind the walls.
void ScenePass::GroupNearEnough(RendererState& state, std::span<const DrawItem> items,
                                std::vector<Batch>& out) {
    constexpr float kReachFactor = 1.5f;  // a draw takes items up to half again its first item's depth
    constexpr float kReachSlack = 0.25f;  // metres more, so that what is right by the camera groups too
    groups_.clear();
    groupOfEntry_.resize(entries_.size());
    openGroups_.clear();
    for (size_t e = 0; e < entries_.size(); ++e) {
        const Entry& entry = entries_[e];
        auto open = openGroups_.find(entry.key);
        // A first depth of 2 reaches to 2 * 1.5 + 0.25 = 3.25: an item at 3 joins, one at 3.5
        // opens a new group. A centre behind the camera counts as depth 0; from -2 the reach would
        // otherwise be -2.75, short of the item itself.
        if (open == openGroups_.end() ||
            entry.viewDepth > std::max(groups_[open->second].firstDepth, 0.0f) * kReachFactor + kReachSlack) {
            // Replaces the open group under this key. Entries come sorted by depth, so nothing
            // later could have joined the older one, which remains in groups_ with its items.
            open = openGroups_.insert_or_assign(entry.key, groups_.size()).first;
            groups_.push_back({entry.viewDepth, e, 0});
        }
        groupOfEntry_[e] = open->second;
        ++groups_[open->second].count;
    }
    out.clear();
    out.reserve(groups_.size());
    // The counts are known now, so each group gets its own range: with 10 matrices already stored,
    // groups of 3 and 2 start at 10 and 13. The count then goes back to 0 and serves as the fill
    // position in the last loop.
    for (Group& group : groups_) {
        const DrawItem& first = items[entries_[group.firstEntry].item];
        out.push_back({state.resources.meshes.Get(first.mesh), state.resources.materials.Get(first.material),
                       state.instanceScratch.size(), static_cast<GLsizei>(group.count)});
        group.firstInstance = state.instanceScratch.size();
        state.instanceScratch.resize(state.instanceScratch.size() + group.count);
        group.count = 0;
    }
    for (size_t e = 0; e < entries_.size(); ++e) {
        Group& group = groups_[groupOfEntry_[e]];
        state.instanceScratch[group.firstInstance + group.count++] = items[entries_[e].item].world;
    }
}

// GL ES 3.0 has no draw call with a first instance, so the four matrix columns are pointed at the
// batch's range instead. First instance 3 and column 2 give 3 * 64 + 2 * 16 = 224 bytes.
void ScenePass::DrawBatch(RendererState& state, const Batch& batch, int& counter) {
    glBindVertexArray(batch.mesh->vertexArray);
    // glVertexAttribPointer takes its buffer from this binding.
    glBindBuffer(GL_ARRAY_BUFFER, state.resources.instanceBuffer);
    for (unsigned column = 0; column < 4; ++column) {
        const size_t offset = batch.firstInstance * sizeof(glm::mat4) + column * sizeof(glm::vec4);
        glVertexAttribPointer(shaders::Model0 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            batch.instanceCount);
    ++counter;
    ++state.stats.drawCalls;
    state.stats.triangles += batch.mesh->indexCount / 3 * batch.instanceCount;
}

void ScenePass::DrawShadows(RendererState& state, const glm::mat4& lightViewProjection) {
    BindTarget(state, shadowMap_.target());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin and open meshes cast from both sides
    // Pushes the stored depth away from the light, more on steep slopes, so lit surfaces do not
    // shade themselves. It must go off again at the end, as the scene passes do not reset it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    state.shadowProgram->Use();
    glUniformMatrix4fv(state.shadowProgram->Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    for (const Batch& batch : shadowBatches_) DrawBatch(state, batch, state.stats.shadowDrawCalls);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::DrawSky(RendererState& state, const Camera& camera) {
    const Environment& env = state.environment;
    ShaderProgram& sky = *state.skyProgram;
    sky.Use();
    // Drawn before the items and without depth, the sky is covered by whatever follows.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const glm::mat4 inverseViewProjection = glm::inverse(camera.ViewProjection());
    glUniformMatrix4fv(sky.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverseViewProjection));
    glUniform3fv(sky.Uniform("uCameraPosition"), 1, glm::value_ptr(camera.position));
    glUniform3fv(sky.Uniform("uZenith"), 1, glm::value_ptr(env.sky.zenith));
    glUniform3fv(sky.Uniform("uHorizon"), 1, glm::value_ptr(env.sky.horizon));
    glUniform3fv(sky.Uniform("uGround"), 1, glm::value_ptr(env.sky.ground));
    // The direction points the way the light travels, so it is negated. It must not have zero
    // length, which normalize would turn into NaN.
    const glm::vec3 toSun = -glm::normalize(env.sun.direction);
    glUniform3fv(sky.Uniform("uToSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(sky.Uniform("uSunColour"), 1, glm::value_ptr(env.sun.colour));
    glUniform1f(sky.Uniform("uSunDisc"), env.sky.sunDiscSize);
    DrawFullscreenTriangle(state);
    ++state.stats.sceneDrawCalls;
}

void ScenePass::DrawMaterials(RendererState& state, const Camera& camera,
                              const glm::mat4* lightViewProjection, const std::vector<Batch>& batches,
                              bool transparent) {
    if (batches.empty()) return;
    const Environment& env = state.environment;
    ShaderProgram& program = *state.meshProgram;
    program.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Transparent items are still hidden by opaque ones but write no depth, so they do not cut off
    // each other.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    const glm::mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::mat4 light = lightViewProjection ? *lightViewProjection : glm::mat4(1.0f);
    glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(light));
    const glm::vec3 toSun = -glm::normalize(env.sun.direction);
    glUniform3fv(program.Uniform("uToSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(program.Uniform("uSunColour"), 1, glm::value_ptr(env.sun.colour));
    glUniform3fv(program.Uniform("uAmbientSky"), 1, glm::value_ptr(env.ambientSky));
    glUniform3fv(program.Uniform("uAmbientGround"), 1, glm::value_ptr(env.ambientGround));
    glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(camera.position));
    glUniform3fv(program.Uniform("uFogColour"), 1, glm::value_ptr(env.fog.colour));
    glUniform3f(program.Uniform("uFog"), env.fog.start, env.fog.end, env.fog.enabled ? 1.0f : 0.0f);
    glUniform4f(program.Uniform("uLampPosition"), env.lamp.position.x, env.lamp.position.y,
                env.lamp.position.z, env.lamp.range);
    glUniform3fv(program.Uniform("uLampColour"), 1, glm::value_ptr(env.lamp.colour));
    const bool shadows = lightViewProjection != nullptr;
    glUniform1f(program.Uniform("uShadowsOn"), shadows ? 1.0f : 0.0f);
    // A size of 2048 gives 1/2048; the lower limit of 1 avoids dividing by zero when there is no
    // map.
    glUniform2f(program.Uniform("uShadowTexel"), 1.0f / std::max(shadowMap_.size(), 1),
                1.0f / std::max(shadowMap_.size(), 1));
    glUniform1i(program.Uniform("uTexture"), 0);
    glUniform1i(program.Uniform("uShadowMap"), 1);
    // The shadow map goes to unit 1; unit 0 must be active again before the loop, which binds the
    // material textures.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.DepthTexture(state) : 0);
    glActiveTexture(GL_TEXTURE0);

    const MaterialDesc* current = nullptr;
    for (const Batch& batch : batches) {
        // Batches in a row with the same material skip the state changes; starting from null makes
        // the first one set them.
        if (batch.material != current) {
            current = batch.material;
            const GLuint texture = state.resources.TextureName(current->texture);
            glBindTexture(GL_TEXTURE_2D, texture ? texture : state.resources.TextureName(state.whiteTexture));
            glUniform4fv(program.Uniform("uColour"), 1, glm::value_ptr(current->colour));
            glUniform2fv(program.Uniform("uUvScale"), 1, glm::value_ptr(current->uvScale));
            glUniform1f(program.Uniform("uLit"), current->shading == Shading::Lit ? 1.0f : 0.0f);
            glUniform1f(program.Uniform("uSpecular"), current->specular);
            glUniform1f(program.Uniform("uReceivesShadows"), current->receivesShadows ? 1.0f : 0.0f);
            SetCulling(current->doubleSided);
        }
        DrawBatch(state, batch, state.stats.sceneDrawCalls);
    }
}

}  // namespace engine::gfx
