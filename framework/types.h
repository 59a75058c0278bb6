#pragma once

/// Makes the framework's components and data assets known to data files.
void RegisterFrameworkTypes();
