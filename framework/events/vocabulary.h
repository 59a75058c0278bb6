/*
 * Names the choices that event payloads carry, as scoped enumerations that don't convert to
 * numbers by themselves. Their values count from 0 in the order written, so a name inserted in the
 * middle renumbers those after it.
 */
#pragma once

// The enumerations that events carry.

enum class ScreenCode { Generic, Start, GamePlay, LevelEndWin, LevelEndFail, None, VipStartScreen, ToolShelf };

enum class CameraCode { Main, LevelWin, LevelLose, Secondary, Third, ThirdPerson, FirstPerson, RightSide, LeftSide };

enum class DesignEventType {
  NumberOfColorThatThePlayerUse,
  PaintAccuracy,
  VipLevelStarted,
  VipLevelFailed,
  VipLevelCompleted,
  MiniLevelStarted,
  MiniLevelCompleted,
  SpecialMiniLevelStarted,
  SpecialMiniLevelCompleted,
  SkipSecondEye,
};

// Unlike ScreenCode, this has no None: a zero-initialized value means HandDown.
enum class TypeOfGuide {
  HandDown,
  HandInfinity,
  HandLeftToRight,
  HandRightToLeft,
  HandTap,
  HandTapAndHold,
  HandTapAndHoldMold,
  DotsHandSwipeLeft,
  DotsHandSwipeRight,
  DotsHandTap,
  NoAds,
  HandCarving,
  HandSandDrag,
  HandUp,
};

enum class InstructionType {
  TapToStart,
  PushTheObjectToTheSand,
  ChooseTheWaxColor,
  TapAndHoldToRoll,
  TapAndHoldToDipCandle,
  TAPAndHOLDTOMOLD,
  TapAndHoldToBurn,
  TapFinishDecorations,
  RemoveTheEyelash,
  PaintTheEyelash,
  BrushTheEyelash,
  CleanTheEyelash,
  PickNewEyelash,
  SpreadTheGlue,
  CurlTheLashes,
  RemoveTheEyelashLeftward,
};
