/*
 * Enters the render classes, cameras, lights, materials and renderers among them, in the type
 * registry when `RegisterRenderTypes` is called.
 */
#include "platform/render/types.h"

#include "platform/data/types.h"
#include "platform/render/camera.h"
#include "platform/render/debug_view.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

void RegisterRenderTypes() {
  Types::Register<Camera, Light, Material, MeshRenderer, ShaderRecipe, SkinnedMeshRenderer, SpriteRenderer>();
  Types::Register<DebugSelection>();
}
