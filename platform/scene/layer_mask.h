/*
 * Keeps a choice of 32 layers as one bit each, and reads and writes it as data.
 */
#pragma once

#include <cstdint>

#include "platform/data/fields.h"
#include "platform/scene/scene_file.h"

/// A choice of layers; all of them by default. In data: a list of layers, or `{except: [layers]}`.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  // `layer` must be from 0 to 31, since a wider shift is undefined.
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  constexpr bool Contains(int layer) const { return bits >> layer & 1; }

  uint32_t bits = ~0u;
};

template <>
struct Codec<LayerMask> {
  static void Read(LayerMask& mask, const DataNode& node, const Linker&) {
    mask.bits = 0;
    for (const DataNode& layer : (node.IsMap() ? node.Require("except") : node).Items()) {
      mask.bits |= LayerMask::Only(ReadLayer(layer)).bits;
    }
    // `{except: [0, 3]}` has gathered the bits 1001, and ends with every bit set but those two.
    if (node.IsMap()) mask.bits = ~mask.bits;
  }
  // Writes the plain list even for a mask read from `except`: `{except: [0]}` comes back as 1 to
  // 31.
  static DataNode Write(const LayerMask& mask) {
    DataNode list(DataNode::Kind::List);
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
      if (mask.Contains(layer)) list.Append(Codec<int>::Write(layer));
    }
    return list;
  }
};
