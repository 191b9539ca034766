#pragma once

// The system beep, used when a key is refused. Tests read how many beeps sounded.
void Pitido();
int PitidosEmitidos();
