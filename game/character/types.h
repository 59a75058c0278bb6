/*
 * Declares the function that registers the character's classes with `Types`.
 */
#pragma once

void RegisterCharacterTypes();
