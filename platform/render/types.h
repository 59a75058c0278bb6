/*
 * Declares the one call that registers the platform's render types.
 */
#pragma once

void RegisterRenderTypes();
