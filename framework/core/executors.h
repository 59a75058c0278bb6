#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"

/// A component with one action, and a moment for it that the designer picks.
class KZ_Execute_Executor : public Component {
 public:
  virtual void Execute() = 0;
};

enum class ExecuteTimeType { None, Create, Start, Enable, Disable, Update };

class KZ_Execute_TimeBasedExecutor : public KZ_Execute_Executor {
 public:
  void Describe(Fields& fields) override { fields.Add("executeTime", executeTime); }
  bool IsExecuteTimeNone() const { return executeTime == ExecuteTimeType::None; }

  ExecuteTimeType executeTime = ExecuteTimeType::None;

 protected:
  void OnCreate() override { ExecuteAt(ExecuteTimeType::Create); }
  void OnStart() override { ExecuteAt(ExecuteTimeType::Start); }
  void OnUpdate() override { ExecuteAt(ExecuteTimeType::Update); }
  void OnEnable() override { ExecuteAt(ExecuteTimeType::Enable); }
  void OnDisable() override { ExecuteAt(ExecuteTimeType::Disable); }

 private:
  void ExecuteAt(ExecuteTimeType moment) {
    if (moment == executeTime) Execute();
  }
};

/// Runs its action when a key goes down.
class KZ_Execute_KeyPressedExecutor : public KZ_Execute_Executor {
 public:
  void Describe(Fields& fields) override { fields.Add("keyCode", keyCode); }
  void Execute() override {}

  KeyCode keyCode = KeyCode::None;

 private:
  void OnUpdate() override {
    if (Input::KeyWentDown(keyCode)) Execute();
  }
};

/// Its callbacks are other executors, whose actions it runs in order.
class KZ_Execute_KeyPressedCallbackExecutor : public KZ_Execute_KeyPressedExecutor {
 public:
  void Describe(Fields& fields) override;
  void Execute() override;

  std::vector<Ref<KZ_Execute_Executor>> callbacks;
};

/// Loads the level that is due again.
class KZ_Execute_LoadcurrentProgressionWhenKeyPressed : public KZ_Execute_KeyPressedExecutor {
 public:
  void Execute() override;
};
