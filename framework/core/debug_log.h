#pragma once

#include <string_view>

#include "platform/base/log.h"

class DebugHelper {
 public:
  /// A console line tagged with a colour's name.
  static void Log(std::string_view color, std::string_view log) {
    ::Log::Info("<color={}>KelzorDebugger:{}</color>", color, log);
  }
};

/// How the log spells a truth value.
inline const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }
