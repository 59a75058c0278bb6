#pragma once

#include <string>

/// Shows the page in the user's browser. An empty address opens nothing, and a failure is a warning in the log.
void OpenWebAddress(const std::string& address);
