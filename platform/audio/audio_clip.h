#pragma once

#include <memory>
#include <string>

#include "platform/data/asset.h"

struct Mix_Chunk;

/// A sound: the file <path>.wav.
class AudioClip : public Asset {
 public:
  static std::shared_ptr<AudioClip> Read(const std::string& path);

  /// Seconds.
  float Length() const { return length_; }

 private:
  friend class AudioDevice;

  std::filesystem::path file_;
  float length_ = 0;
  mutable std::shared_ptr<Mix_Chunk> samples_;  ///< In the device's format; made when first heard.
};
