#pragma once

#include <string>

#include "platform/base/callback.h"

/// Small named numbers that outlive a run. Every change is written at once. A change that cannot be written (the disk
/// is full, the folder is read-only) still holds for this run: it is written with the next change or `RetryUnsaved`,
/// and `WriteFailed` tells of it once until writing works again. A damaged preferences file is moved aside.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static void DeleteAll();

  /// False while some change waits to be written.
  static bool AllWritten();
  /// Writes what waits; true when nothing waits any more.
  static bool RetryUnsaved();
  static inline Signal<> WriteFailed;
};
