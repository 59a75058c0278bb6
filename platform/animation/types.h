/*
 * Declares the call that makes the animation types known to Types.
 */
#pragma once

void RegisterAnimationTypes();
