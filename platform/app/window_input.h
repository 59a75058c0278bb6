#pragma once

union SDL_Event;

/// Passes an event of the window on to `Input`, if it is about the pointer, a key or the focus.
void FeedWindowEvent(const SDL_Event& event);
