#pragma once

#include "game/common/steps.h"

class Beautician;

/// A little work on a step: a stroke, a pick, a press, or just a frame of waiting. It is done again and again until
/// the step ends, so it decides what to do by what it sees, and keeps nothing from one time to the next.
using Technique = void (*)(Beautician& player);

Technique TechniqueFor(VelmoraStates step);

void BrushLashes(Beautician& player);
void CleanLashes(Beautician& player);
void CoatLashes(Beautician& player);
void StrokeLashes(Beautician& player);
void ShadeEyelid(Beautician& player);
void DrawEyeliner(Beautician& player);
void AddGlitter(Beautician& player);
void PaintLips(Beautician& player);
void Curl(Beautician& player);

/// Taps the card with that number on a bar of strips or pieces, scrolling to it if need be.
void PickLashes(Beautician& player, const std::string& bar, int id);
void PullOldLashes(Beautician& player);
/// Takes the strip that the client wants if it is open, and else the first.
void LayStrip(Beautician& player);
void SetPiece(Beautician& player);

void LiftLashes(Beautician& player);
void TryLenses(Beautician& player);
void TakePhoto(Beautician& player);
void ChooseStep(Beautician& player);
