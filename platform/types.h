#pragma once

/// Lets data files name the platform's components and data assets.
void RegisterPlatformTypes();
