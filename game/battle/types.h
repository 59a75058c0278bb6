/*
 * Declares the one call that registers the battle's types.
 */
#pragma once

void RegisterBattleTypes();
