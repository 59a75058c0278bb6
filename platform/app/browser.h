#pragma once

#include <string>

#include "platform/base/callback.h"

/// The user's web browser.
class Browser {
 public:
  /// While this is off, pages are asked for but not shown, as in tests, which must not start a browser.
  static inline bool enabled = true;
  /// Raised with the full address of each page asked for.
  static inline Signal<const std::string&> Requested;

  /// Shows the page. An address without a scheme names a file among the assets, and opens as a `file:` address; one
  /// that no assets folder has throws `DataError`. An empty address opens nothing, and a browser that fails to start is
  /// a warning in the log.
  static void Open(const std::string& address);
};
