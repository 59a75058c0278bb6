/*
 * Hands each line to the sink if one is set, and otherwise prints it, with warnings and errors
 * going to stderr.
 */
#include "platform/base/log.h"

#include <cstdio>

namespace {
Log::Sink currentSink;
}

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

void Log::Write(Level level, const std::string& line) {
  if (currentSink) return currentSink(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::FILE* stream = level == Level::Info ? stdout : stderr;
  std::fprintf(stream, "%s%s\n", prefix, line.c_str());
  // Flushed at once, so that the last lines are not lost in a crash.
  std::fflush(stream);
}
