/*
 * Lets a caller register the eyelash types without including their headers.
 */
#pragma once

void RegisterEyelashTypes();
