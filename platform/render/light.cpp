/*
 * Takes the last entry of the running lights as the current one and gives its direction and
 * colours, or the defaults, to shaders and to fingerprints alike.
 */
#include "platform/render/light.h"

#include "platform/render/fingerprint.h"
#include "platform/render/shader.h"

namespace {

constexpr Vec3 kDefaultDirection{0.3f, -0.5f, 0.81f};

}  // namespace

void Light::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("ambient", ambient);
}

const Light* Light::Current() { return RunningList<Light>::All().empty() ? nullptr : RunningList<Light>::All().back(); }

void Light::Apply(const Shader& shader) {
  const Light* light = Current();
  // Negated, because the shader wants the way to the light and Forward is the way it shines.
  shader.Set("toLight", -(light ? light->Owner().Forward() : kDefaultDirection));
  shader.Set("lightColor", light ? light->color : kDefaultColor);
  shader.Set("ambient", light ? light->ambient : kDefaultAmbient);
}

void Light::AddTo(Fingerprint& print) {
  const Light* light = Current();
  // Falls back exactly as Apply does; a value set there but not added here would let a changed
  // picture pass for an unchanged one.
  print.Add(light ? light->Owner().Forward() : kDefaultDirection);
  print.Add(light ? light->color : kDefaultColor).Add(light ? light->ambient : kDefaultAmbient);
}
