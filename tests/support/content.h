#pragma once

// What the designers' tables must hold for the game to play them as they read, checked as the game reads them.

class Stage;

/// Checks each funnel of the funnel manager's list, with the game running and its start screen showing: every treatment
/// and VIP level comes with a client of its own, the one at its number in the client table that the funnel's
/// `coreSceneDataRelations` name; every look that a level wants is open on its day; every step comes in the level after
/// its unlock. Each failure names the funnel and the level.
///
/// Each funnel is selected while it is checked, and the one that was selected is selected again after; the saved level
/// counters are put back as they were.
void ExpectEveryFunnelHangsTogether(const Stage& stage);
