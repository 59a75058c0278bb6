/*
 * Declares the one call that registers the types of the extras.
 */
#pragma once

void RegisterExtraTypes();
