/*
 * Declares the function that registers the screens' types.
 */
#pragma once

void RegisterScreenTypes();
