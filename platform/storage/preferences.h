#pragma once

#include <string>

/// Small named numbers that outlive a run. Every change is written at once; one that cannot be throws, and is not made.
/// A damaged preferences file is moved aside.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static void DeleteAll();
};
