#pragma once

/// Makes the types of all layers known to data files, and gives the framework the salon's rules. Opens nothing.
void InstallSalon();

/// Installs the game and opens its first scene.
void StartSalon();
