#pragma once

// The console seam of trvctl; one source per platform.

// While a transfer runs, Ctrl+C either asks it to stop (`interruptible`) or is ignored; Release restores the
// console's usual handling.
void CatchInterrupt(bool interruptible);
void ReleaseInterrupt();
bool InterruptRequested();

// Whether standard error is a terminal, where a progress bar can be drawn.
bool StandardErrorIsTerminal();

// Whether standard output is a terminal, which never receives an image.
bool StandardOutputIsTerminal();

// Puts standard input and output in binary mode, so that an image passes through them unchanged.
void UseBinaryStandardStreams();
