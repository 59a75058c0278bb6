/*
 * Declares the one call that registers the core classes.
 */
#pragma once

void RegisterCoreTypes();
