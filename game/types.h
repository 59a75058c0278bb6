#pragma once

/// Makes the components and data assets of the framework and the game known to data files.
void RegisterGameTypes();
