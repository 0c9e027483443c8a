#pragma once
// Small ids for renderer-owned resources. The renderer owns every GPU object; callers hold these.
// A handle is {slot index, generation}: destroying a resource bumps its slot's generation, so an old
// handle reads as gone instead of reaching whatever reuses the slot. Generation 0 is the null handle.
#include <cstdint>

namespace engine::gfx {

template <class Tag>
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool isNull() const { return generation == 0; }
    explicit constexpr operator bool() const { return generation != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
};

using MeshId = Handle<struct MeshTag>;
using MaterialId = Handle<struct MaterialTag>;
using TextureId = Handle<struct TextureTag>;
using RenderTargetId = Handle<struct RenderTargetTag>;  // null = the window's default framebuffer
using ShaderId = Handle<struct ShaderTag>;

}  // namespace engine::gfx
