#pragma once

#include "tests/support/beautician.h"

/// The levels completed in all, VIPs aside.
int LevelsCompleted();

/// Does the next sensible thing on whatever screen is showing: closes a dialog, takes a client, works on her step,
/// declines a video, leaves the store. Doing it again and again plays the game.
void PlayOn(Beautician& player);
/// Plays on until `done`, and throws when that takes longer than any level should.
void PlayOnUntil(Beautician& player, const std::string& what, const Player::Condition& done);
/// Plays on until one more level is completed.
void FinishLevel(Beautician& player);
