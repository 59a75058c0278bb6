/*
 * Declares the single call that registers the input types.
 */
#pragma once

void RegisterInputTypes();
