/*
 * Declares the one call that registers the interface's types.
 */
#pragma once

void RegisterInterfaceTypes();
