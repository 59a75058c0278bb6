#pragma once

#include "platform/data/asset.h"

/// The base of a data asset `T` that the game may change while it runs: changes go to a copy, made on first use.
template <class T>
class DataAssetBase : public DataAsset {
 public:
  T& Instance() const {
    if (!copy_) copy_ = std::make_shared<T>(static_cast<const T&>(*this));
    return *copy_;
  }

 private:
  mutable std::shared_ptr<T> copy_;
};
