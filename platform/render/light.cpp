#include "platform/render/light.h"

#include "platform/render/shader.h"

namespace {

constexpr Vec3 kDefaultDirection{0.3f, -0.5f, 0.81f};

}  // namespace

void Light::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("ambient", ambient);
}

void Light::Apply(const Shader& shader) {
  const Light* light = RunningList<Light>::All().empty() ? nullptr : RunningList<Light>::All().back();
  shader.Set("toLight", -(light ? light->Owner().Forward() : kDefaultDirection));
  shader.Set("lightColor", light ? light->color : kDefaultColor);
  shader.Set("ambient", light ? light->ambient : kDefaultAmbient);
}
