/*
 * Declares the one call that registers the service types.
 */
#pragma once

void RegisterServiceTypes();
