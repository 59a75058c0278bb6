#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The console: one line a message.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level level, const std::string& line)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  /// For what should never happen in the shipped game. A test that does not expect the error fails.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  /// Sends lines to `sink` instead of the terminal.
  static void SetSink(Sink sink);

 private:
  static void Write(Level level, const std::string& line);
};
