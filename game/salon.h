#pragma once

#include <string>

/// Makes the types of all layers known to data files, and gives the framework the salon's rules. Opens nothing.
void InstallSalon();

/// Installs the game and opens its first scene.
void StartSalon();
/// The same for a designer, who wants to see one scene. Throws `DataError` when there is no such scene.
void StartSalonAt(const std::string& sceneName);
