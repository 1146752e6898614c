#pragma once
// The mouse pointer while a command or a window works: the hourglass, and the
// default pointer again.  The hourglass is one level only, so that any number
// of "hourglass" calls is undone by one "default".

// Shows the hourglass.
void PunteroEspera();
// Shows the default pointer.
void PunteroNormal();
// True while the hourglass is shown.
bool PunteroEnEspera();
