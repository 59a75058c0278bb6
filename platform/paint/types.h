/*
 * Declares the one function that registers the paint types.
 */
#pragma once

void RegisterPaintTypes();
