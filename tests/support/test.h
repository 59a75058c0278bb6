#pragma once

// What every test has: a process and an empty user folder of its own, and a watch on the log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

/// While it lives, the user folder is an empty one of its own, the fixtures are among the assets and the log is
/// watched.
class TestSurroundings {
 public:
  TestSurroundings();
  ~TestSurroundings();

 private:
  std::string home_;
};

/// Every line logged so far.
const std::vector<std::string>& LogLines();
/// How many of them contain `text`.
int LogCount(std::string_view text);
/// Announces one error that contains `text`. An error that was not announced fails the test, and so does an announced
/// one that never comes.
void ExpectError(std::string text);
void CheckExpectedErrorsCame();

/// Runs `body` in a child process that shares the user folder, as a separate start of the game would. Its failures
/// fail the test. The calling process must not have made an `Application`.
void InAnotherProcess(const std::function<void()>& body);
/// The same, giving back the child's status as `waitpid` tells it, for a body that may be killed.
int StatusInAnotherProcess(const std::function<void()>& body);
/// The same, as on a machine that has never run the game.
void InAFreshGame(const std::function<void()>& body);

/// The platform with all the game's types known and no scene open, on a virtual clock.
class Stage {
 public:
  explicit Stage(const ApplicationOptions& options = {}, int frameRate = 60);
  virtual ~Stage() = default;

  /// Opens a scene written in the test.
  Scene& Load(const std::string& yaml);
  /// The object at `path` in any open scene, active or not. Throws when there is none.
  SceneObject& Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    return Find(path).RequireComponent<T>();
  }

  float FrameSeconds() const { return frameSeconds_; }
  void Step(int frames = 1);
  void RunFor(float seconds);
  // For a stage that has a display.
  void Draw() { application_.Draw(); }
  Bitmap Screenshot() { return application_.Screenshot(); }

 protected:
  virtual void PlayFrame() { application_.Step(frameSeconds_); }

 private:
  Application application_;
  float frameSeconds_;
};

/// The message of the exception that `work` throws; empty if it throws none.
std::string FailureOf(const std::function<void()>& work);
