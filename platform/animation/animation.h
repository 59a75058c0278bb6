#pragma once

/// The animation phase of a frame: animators and timeline directors move on, pose their objects and give their events.
void UpdateAnimations();
