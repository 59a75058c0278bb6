/*
 * Declares the function that registers the extras' components with `Types`.
 */
#pragma once

void RegisterGameExtraTypes();
