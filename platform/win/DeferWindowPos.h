// Deferred window positioning: the places and sizes of many child windows of one parent,
// gathered and then taken as one batch. The batch moves every window in one pass, finds the
// parent's place on the screen once and asks for one repaint of all that the windows covered
// and now cover; only then does each window that moved or changed size get its WM_MOVE and
// WM_SIZE, so that a handler sees its siblings already at their new places.
#pragma once

#include "platform/win/WinUser.h"

#include <cstdint>

// 0 is no batch. A batch keeps its memory for the next one: placing the same windows again
// allocates nothing.
using HDWP = uint16_t;

// A batch with room for numWindows windows (it grows beyond as needed); 0 for a negative count.
TAMRIX_PLATFORM_EXPORT HDWP BeginDeferWindowPos(int16_t numWindows);
// Adds the window's new place and size, in its parent's client coordinates, as MoveWindow
// takes them. Answers the batch to go on with, or 0 when the batch is no batch, the window
// is none or has another parent than the windows before it: the batch is then dropped
// and nothing of it moves.
TAMRIX_PLATFORM_EXPORT HDWP DeferWindowPos(HDWP winPosInfo, HWND window, int16_t x, int16_t y, int16_t width,
                                           int16_t height);
// Moves the windows of the batch (those still there) and ends it; false for no batch.
TAMRIX_PLATFORM_EXPORT bool EndDeferWindowPos(HDWP winPosInfo);
// Ends a batch without moving anything.
TAMRIX_PLATFORM_EXPORT void AbandonDeferWindowPos(HDWP winPosInfo);
