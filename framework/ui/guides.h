#pragma once

// Guides that designers place in scenes, and that are addressed by id.

#include "framework/core/singleton.h"
#include "framework/events/vocabulary.h"

class KZ_Guide_Guide : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("id", id); }

  virtual void Activate() {}
  virtual void MakeSuccess() {}
  virtual void Complete() {}
  virtual void MakeNeutral() {}
  bool IsID(const std::string& otherID) const { return id == otherID; }

  std::string id;
};

/// Keeps an element switched on from its activation to its completion.
class KZ_Guide_GuideUIElementActivator : public KZ_Guide_Guide {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete() override;

  std::string uiElementID;
};

/// Shows a hand.
class KZ_Guide_GuideWithTypeUIActivator : public KZ_Guide_Guide {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

  TypeOfGuide typeOfGuide = TypeOfGuide::HandDown;
};

/// Passes an operation to every guide with an id.
class KZ_Guide_GuidesManager : public KZ_Patterns_SingletonMono<KZ_Guide_GuidesManager> {
 public:
  /// Collected from the open scenes, and anew when the first of them is gone.
  const std::vector<Ref<KZ_Guide_Guide>>& Guides();

  void Activate(const std::string& id) { Tell(id, &KZ_Guide_Guide::Activate); }
  void MakeSuccess(const std::string& id) { Tell(id, &KZ_Guide_Guide::MakeSuccess); }
  void MakeNeutral(const std::string& id) { Tell(id, &KZ_Guide_Guide::MakeNeutral); }
  void Complete(const std::string& id) { Tell(id, &KZ_Guide_Guide::Complete); }

 private:
  void Tell(const std::string& id, void (KZ_Guide_Guide::*operation)());

  std::vector<Ref<KZ_Guide_Guide>> _guides;
};

/// Puts a button away at the start.
class KZ_Guide_ButtonInstructions : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("button", button); }

  Ref<SceneObject> button;

 private:
  void OnStart() override;
};
