/*
 * Declares the one call that registers the store's types.
 */
#pragma once

void RegisterStoreTypes();
