/*
 * Declares the one function that registers the tools' types.
 */
#pragma once

void RegisterToolTypes();
