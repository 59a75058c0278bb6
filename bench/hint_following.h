#pragma once

/// Has a newcomer play each step by its hint alone, and prints `hint.<step>.seconds` for one eye.
void TimeHints();
