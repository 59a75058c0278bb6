#pragma once

#include "platform/scene/component.h"

class Material;

enum class EyelashType {
  Eyelash1,
  Eyelash2,
  Eyelash3,
  Eyelash4,
  Eyelash5,
  Eyelash6,
  Eyelash7,
  Eyelash8,
  Eyelash9,
  Eyelash10
};
enum class Direction { Right, Left };
enum class EyelashContainerType { Short, Long };

/// A style of natural lashes: a material, and the mesh that it is meant for.
struct EyelashDatum {
  void Describe(Fields& fields);
  bool IsEqual(const EyelashDatum& other) const { return eyelashType == other.eyelashType; }

  EyelashType eyelashType = EyelashType::Eyelash1;
  std::shared_ptr<Material> material;
  EyelashContainerType containerType = EyelashContainerType::Short;
};

class EyelashData : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("eyelashData", eyelashData); }
  /// Throws `DataError` for a style that is not listed.
  const EyelashDatum& Get(EyelashType type) const;

  std::vector<EyelashDatum> eyelashData;
};

/// One of an eye's lash meshes.
class EyelashContainer : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows this mesh, and makes it the one that the eye's `Eyelash` works on.
  void Set(const std::shared_ptr<Material>& material, EyelashType type);
  void Disable();
  bool IsActive() const;

  EyelashContainerType containerType = EyelashContainerType::Short;
  Direction direction = Direction::Right;
  EyelashType CurrentEyelashType = EyelashType::Eyelash10;
};

/// Gives the client below it her style of lashes.
class CharacterEyelashCreator : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetEyelash(EyelashType type, Direction direction);
  void CreateEyelash(const EyelashDatum& eyelashDatum, Direction direction);
  void TestEyelashChange(const EyelashData& data, EyelashType type, Direction direction) {
    CreateEyelash(data.Get(type), direction);
  }
  /// `Eyelash10` when no mesh shows.
  EyelashType GetActiveEyelash() const;
  SceneObject& GetEyelashTransformFor(Direction direction) const {
    return *(direction == Direction::Left ? leftEyelash : rightEyelash);
  }

  Ref<SceneObject> rightEyelash;
  Ref<SceneObject> leftEyelash;
  std::shared_ptr<const EyelashData> eyelashData;

 private:
  std::vector<EyelashContainer*> CollectEyelashContainers() const;
};
