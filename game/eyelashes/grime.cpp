/*
 * Builds the bubbles and dirt specks of the cleaning step once, from models, and resets them each
 * time their holder is switched on. The creating methods must run first, because the enabling ones
 * rely on the objects made there.
 */
#include "game/eyelashes/grime.h"

#include "game/eyelashes/lash_rider.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"

namespace {

constexpr float kFlatScale = 0.001f;
constexpr float kSpeckRadius = 0.001f;

}  // namespace

void Foam::Describe(Fields& fields) {
  fields.Require("spots", spots);
  fields.Require("material", material);
}

void Foam::OnCreate() {
  // The nodes must exist before the loop, which hangs one bubble below each.
  spots->Instantiate(Owner());
  for (SceneObject* spot : Owner().Children()) {
    SceneObject& bubble = SceneObject::Create(kTag, spot);
    bubble.tag = kTag;
    bubble.AddComponent<CircleCollider2D>();
    auto& renderer = bubble.AddComponent<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.SetSharedMaterials({material});
  }
}

void Foam::OnEnable() {
  for (const SceneObject* spot : Owner().Children()) {
    // Takes the first child as the bubble, so a node in the model must not bring children of its
    // own.
    SceneObject& bubble = *spot->Children().front();
    bubble.SetLocalPosition(Vec3(0));
    bubble.SetLocalScale(Vec3(kFlatScale));
    bubble.RequireComponent<Collider>().SetEnabled(true);
    bubble.SetActive(true);
  }
}

void Dirt::Describe(Fields& fields) { fields.Require("specks", specks); }

void Dirt::OnCreate() {
  specks->Instantiate(Owner());
  for (SceneObject* crumbs : Ref(Owner().Find("Crumbs"))->Children()) {
    // The order of the children picks the bone: the third has index 2 and rides `Bones.at(2)`.
    crumbs->AddComponent<LashRider>().bone = crumbs->SiblingIndex();
  }
  for (const MeshRenderer* speck : Owner().GetComponentsInChildren<MeshRenderer>()) {
    speck->Owner().tag = kTag;
    speck->Owner().AddComponent<CircleCollider2D>().radius = kSpeckRadius;
    specks_.push_back(speck->Owner());
  }
}

void Dirt::OnEnable() {
  // Undoes any change of scale since the last time, so every speck is back at full size.
  for (const Ref<SceneObject>& speck : specks_) speck->SetLocalScale(Vec3(1));
}
