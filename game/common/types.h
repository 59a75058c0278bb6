/*
 * Declares the function that registers the upgrade kinds with `Types`.
 */
#pragma once

void RegisterCommonTypes();
