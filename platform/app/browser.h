#pragma once

#include <optional>
#include <string>

#include "platform/base/callback.h"

/// The user's web browser.
class Browser {
 public:
  /// While this is off, pages are asked for but not shown, as in tests, which must not start a browser.
  static inline bool enabled = true;
  /// Raised with the full address of each page asked for.
  static inline Signal<const std::string&> Requested;

  /// Shows the page. An address without a scheme names a file among the assets, and opens as a `file:` address. An
  /// empty address opens nothing, and so does one that no assets folder has, which is an error in the log.
  /// Gives the full address of a page that was asked for but not shown, because no browser could start (a warning in
  /// the log) or while `enabled` is off, so that the player can be told where it is; none otherwise.
  static std::optional<std::string> Open(const std::string& address);
};
