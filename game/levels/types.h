/*
 * Lets a caller register the level types without including their headers.
 */
#pragma once

void RegisterLevelTypes();
